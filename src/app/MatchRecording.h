#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/Options.h"
#include "platform/ReplayRecorder.h"
#include "platform/replay/Replay.h"
#include "selfplay/MatchResult.h"
#include "selfplay/MatchStats.h"

namespace kr {

class Engine;

// The game's version, as replays carry it.
std::string_view gameVersion();

// Every match the game plays is recorded as it is played, from its first
// half's start through the second half's (and a tie-break's) to its end
// screen, or to where it was left. The recording holds what decides the
// match: the game's version, the options that change play, the state it
// started from (the settings, with the teams, squads and toss; the chance;
// the clock) and each input at its step. A match left by a step (a quit,
// Home) ends before that step, as it stood then: played again, it stands
// the same at its end. It lives as long as the engine it listens to.
class MatchRecording {
public:
    MatchRecording(Engine& engine, const Options& options);
    MatchRecording(const MatchRecording&) = delete;
    MatchRecording& operator=(const MatchRecording&) = delete;

    // A match is on and being recorded.
    bool matchOn() const { return recorder_.recording(); }
    // The match on now or the last one, as a replay; none before the first.
    std::optional<Replay> replay() const;
    // The match on now as played before the step now running (a press that
    // asks for it to be kept is not in it), or, on its end screen, the match
    // just ended.
    std::optional<Replay> keepable() const;
    // How the match on now stands, or how the last one ended.
    std::optional<MatchResult> result() const;

    // Raised as a match ends (its end screen shows), with its replay.
    std::function<void(const Replay&)> matchEnded;
    // The run is over: a match still on ends here, as far as it was played
    // (raising matchEnded too).
    void finish();

private:
    // Where a match stood as a step began: its steps before it, its result.
    struct Standing {
        std::uint64_t steps = 0;
        MatchResult result;
    };
    void sceneUnloading(Scene& scene);
    void sceneBuilding(int index);
    void stepBeginning();
    Replay described(Replay replay, const std::optional<MatchResult>& result) const;
    void end(Standing standing);  // a copy: it may be one of the recording's own

    MatchResult readNow(Scene& scene, bool finished) const;

    Engine& engine_;
    std::vector<std::string> playArguments_;
    std::string autoplay_;    // who plays the player's side, as the result says
    MatchStatsTotal halves_;  // the raids of the match's halves gone
    ReplayRecorder recorder_;
    std::optional<Standing> standing_;  // the match on now, as this step began
    std::optional<Standing> leaving_;   // the match's scene went: left, or reloaded
    std::optional<Replay> last_;        // the match that ended last
    std::optional<MatchResult> lastResult_;
};

// Notes that describe a replay to a person: the teams and the score, how
// it ended, when it was played.
void describeReplay(Replay& replay, const MatchResult& result);

}  // namespace kr
