#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/media/VideoFrame.h"

namespace kr {

// A video: a name, a length and a painter that draws the frame at time t
// (seconds from the start, 0..length). Clips are shared, immutable assets.
struct VideoClip {
    std::string name;
    double length = 0;  // seconds, > 0
    std::function<void(double t, VideoFrame& frame)> painter;
};

using VideoClipRef = std::shared_ptr<const VideoClip>;

}  // namespace kr
