#pragma once

#include <vector>

#include "platform/media/VideoClip.h"

namespace kr {

// The shape the how-to-play pages are painted for: width over height.
inline constexpr float kHowToPlayAspect = 2.5f;

// The how-to-play pages, one rule each, in the order a player needs them:
// raid, touch, bonus, do-or-die, holds, all-out (as Classic plays them),
// then what League rules change. Each is a short looping
// clip: the rule's name, a raid on a side-on court that shows it, and the
// rule in a sentence. Each clip is named after its rule ("Raid").
std::vector<VideoClipRef> howToPlayClips();

}  // namespace kr
