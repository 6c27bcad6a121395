#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "app/FrameLoop.h"
#include "app/Options.h"
#include "app/ReplayControls.h"
#include "platform/Engine.h"
#include "platform/ReplayRecorder.h"
#include "platform/input/Input.h"
#include "platform/replay/ReplayFile.h"

namespace kr {

// The engine a replay viewer plays its replay on: made before the viewer's
// play, which is handed it, and gone after.
struct ViewerEngine {
    std::unique_ptr<Engine> owned;
};

// A replay played for a person to watch, in the window or on the page. Its
// own engine plays the recorded match step by step at the display's pace,
// with the match's own settings in memory, so watching changes nothing the
// player has kept. What the person does works only the viewer's controls:
// pause, twice as fast, on to the next raid, again from the start, back.
class ReplayViewer : private ViewerEngine, public Play {
public:
    // A viewer for `replay` (read and checked), or why it cannot be played.
    // It plays its sound on `frontEnd` while it lives.
    static std::variant<std::unique_ptr<ReplayViewer>, ReplayRefusal> open(Replay replay,
                                                                           FrontEnd& frontEnd,
                                                                           bool sharing = false);
    ~ReplayViewer() override;

    FrontEndInput input() override { return {viewerInput_, viewerScreen_}; }
    void polled(const FrontEndInput& what) override;
    int steps(int due) override;
    bool step() override;
    void wentAway() override { paused_ = true; }
    void lostFocus() override { paused_ = true; }
    void close() override;
    DrawList picture() override;
    bool over() const override { return left_; }

    // The window was closed while it played (not just the replay left).
    bool closed() const { return closed_; }
    // The size of the window it shows in, as the front end last said (a
    // front end that tells only of changes, the page's, told the game).
    const Screen& window() const { return viewerScreen_; }
    void showIn(const Screen& window) { viewerScreen_ = window; }
    ReplayState state() const;
    void act(ReplayAction action);
    // The page's Share: what to do with the replay's bytes.
    std::function<void(const std::string&)> share;

private:
    ReplayViewer(Replay replay, Options options, FrontEnd& frontEnd, bool sharing);
    void begin();
    void press(Vector2 canvasPoint);
    void key(const Input& keys);
    bool raidTurnOn() const;

    Options options_;
    FrontEnd& frontEnd_;
    ReplayPlayback playback_;
    ReplayControls controls_;
    Input viewerInput_;
    Screen viewerScreen_;
    bool paused_ = false;
    bool fast_ = false;
    bool skipping_ = false;
    bool turnWasOn_ = false;  // while skipping: a raid's turn was on at the last step
    bool left_ = false;
    bool closed_ = false;
};

}  // namespace kr
