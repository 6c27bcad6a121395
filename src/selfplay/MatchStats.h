#pragma once

#include <ostream>
#include <string>

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "selfplay/MatchResult.h"
#include "selfplay/RaidTally.h"

namespace kr {

class PlayerInScore;
class TeamBRaiderController;

// Counts what happened in the match's raids, for a terminal's summary and
// for tuning the play: touch points, bonuses, empty raids, tackles,
// all-outs, do-or-die outs, super raids and super tackles, both sides
// together.
class MatchStats : public Behaviour {
public:
    // Adds this half's counts to `total` when the half's scene goes.
    MatchStats(GameObject& owner, struct MatchStatsTotal& total);

    struct Counts {
        int touches = 0;
        int bonuses = 0;
        int emptyRaids = 0;  // raids that came back with nothing: no touch, no bonus, not held
        int tackles = 0;
        int allOuts = 0;
        int doOrDieOuts = 0;
        int superRaids = 0;
        int superTackles = 0;
        RaidTally raidsA;  // the player's raids, by how each ended
        RaidTally raidsB;  // the computer's
        Counts& operator+=(const Counts& o);
    };

    void onBegin() override;
    void onUpdate() override;
    void onDestroyed() override;
    const Counts& counts() const { return counts_; }

private:
    void raidOver();
    // Counts a raid that ends with nothing, once however often its end is told.
    template <class Raider>
    void watchForEmpty(Raider& raider, bool& told);

    Counts counts_;
    MatchStatsTotal& total_;
    Ref<TeamBRaiderController> computer_;
    bool computerHeld_ = false;
    std::vector<Ref<PlayerInScore>> allOut_;  // tallies already all out this half
    bool doOrDie_ = false;                    // the player's raid now on was announced do-or-die
    bool kept_ = false;             // ... and was caught or touched a line, so the raider stays in
    bool playerEndTold_ = false;    // the player's raid now on was counted at its end
    bool computerEndTold_ = false;  // the computer's likewise
};

struct MatchStatsTotal {
    MatchStats::Counts counts;
};

void printCounts(std::ostream& out, const MatchStats::Counts& c);
// {"touches":…,"bonuses":…,"emptyRaids":…,"tackles":…,"allOuts":…,"doOrDieOuts":…,
// "superRaids":…,"superTackles":…}: both sides' events together.
std::string eventsJson(const MatchStats::Counts& c);

// The match's result as `readResult` reads it, with both sides' raids and
// their events: those of the halves gone (`halvesGone`) and the live
// half's, counted by the MatchStats on `scene`; and who played the
// player's side.
MatchResult readResultWithRaids(Scene& scene, bool finished, const MatchStatsTotal& halvesGone,
                                std::string autoplay);

}  // namespace kr
