#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/media/VideoClip.h"

namespace kr::clips {

// Where the players of one raid stood as it went, seen from above: the
// raider and the defenders, a few moments a second.
struct RaidTrack {
    struct Figure {
        Color shirt;
        bool raider = false;
    };
    struct Spot {
        float x = 0, z = 0;  // court metres: x across, z from end to end (team A's half z < 0)
        bool onCourt = true;
    };
    struct Moment {
        float time = 0;           // seconds since the raid began
        std::vector<Spot> spots;  // one for each figure, in the figures' order
    };
    std::vector<Figure> figures;
    std::vector<Moment> moments;  // in time order

    float length() const { return moments.empty() ? 0 : moments.back().time; }
};

// A celebration that first replays the raid: its players from above on the
// court, the raider leaving a trail, the whole raid in at most `seconds`
// (faster than it was played when it was longer), then a breath on its last
// moment, then `card`. Named as `card` is; just `card` for a track with
// fewer than two moments.
VideoClipRef withReplay(const RaidTrack& track, const VideoClipRef& card, double seconds);

// How long the replay part of withReplay's clip lasts.
double replayLength(const RaidTrack& track, double seconds);

}  // namespace kr::clips
