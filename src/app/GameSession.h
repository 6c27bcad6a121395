#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/FrameLoop.h"
#include "app/GameReplays.h"
#include "app/MatchRecording.h"
#include "app/Options.h"
#include "app/ReplayStore.h"
#include "app/ReplayViewer.h"

namespace kr {

class Engine;

// The game as the window and the page run it: the game's engine with every
// match recorded and the player's replays kept, and what plays now: the
// game, or a replay the player asked to watch (from the teams page, or
// opened from a file or a link). A replay left goes back to the game where
// it was; one opened before the game, to the game's start (or, asked so,
// to the end of the run).
class GameSession {
public:
    struct Parts {
        std::function<std::unique_ptr<Engine>()> makeGame;
        std::unique_ptr<ReplayStore> replays;
        bool endAfterOpenedReplay = false;  // the window's --replay: watch it, then done
        bool sharing = false;               // replays offer Share (the page)
    };
    GameSession(const Options& options, FrontEnd& frontEnd, Parts parts);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The game from its intro, as a player meets it.
    void openGame();
    // Plays `replay` now, whatever plays; the line why not when it cannot.
    std::optional<std::string> watch(Replay replay);

    Play& play();
    // After each display frame: a replay the teams page asked for starts,
    // a replay left gives way to the game.
    void afterFrame();
    // The game quit, the window closed, or the replay the run was for ended.
    bool over() const;

    // The game's engine, its recording and its shelf, once the game is open.
    Engine* game() const { return engine_.get(); }
    MatchRecording* recording() const { return recording_.get(); }
    GameReplays* replays() const { return shelf_.get(); }
    ReplayViewer* viewer() const { return viewer_.get(); }
    // What the page does with a replay's bytes: Share, and each kept one.
    std::function<void(const std::string& bytes)> share;
    std::function<void(const std::string& name, const std::string& bytes)> kept;

private:
    void backToTheGame();

    Options options_;
    FrontEnd& frontEnd_;
    Parts parts_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<MatchRecording> recording_;
    std::unique_ptr<GameReplays> shelf_;
    std::unique_ptr<Play> gamePlay_;
    std::unique_ptr<ReplayViewer> viewer_;
    bool ended_ = false;
};

}  // namespace kr
