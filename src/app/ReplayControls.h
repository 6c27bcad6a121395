#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"

namespace kr {

// What the person watching a replay can do.
enum class ReplayAction { PlayOrPause, Faster, NextRaid, Again, Share, Leave };

// How a replay stands, for its controls to show.
struct ReplayState {
    bool paused = false;
    bool fast = false;      // twice as fast
    bool skipping = false;  // on the way to the next raid
    bool ended = false;
    double played = 0;  // seconds
    double length = 0;  // seconds
};

// The controls over a replay: a strip of buttons at the top left of its
// picture, in the picture's own canvas, and a line saying where the replay
// stands. The buttons are drawn into the picture and hit in it; they are
// no part of the replayed scene, so watching changes nothing it plays.
class ReplayControls {
public:
    // `sharing`: a Share button too (the page, whose replays go as links).
    explicit ReplayControls(bool sharing = false) : sharing_(sharing) {}

    void draw(DrawList& picture, const ReplayState& state) const;
    // The control at a point of the picture (canvas units), if any.
    std::optional<ReplayAction> at(Vector2 point, const ReplayState& state) const;

private:
    struct Control {
        ReplayAction action;
        std::string caption;
        Rect rect;
    };
    std::vector<Control> layout(const ReplayState& state) const;

    bool sharing_;
};

// "1:05" for 65 seconds.
std::string minutesAndSeconds(double seconds);

}  // namespace kr
