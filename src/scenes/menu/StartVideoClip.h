#pragma once

#include "platform/media/VideoClip.h"

namespace kr {

// The menu's start video, painted for a 16:9 surface: one raid under the
// lights, in a few words. The raider crosses the centre line, touches a
// defender, and gets back over the line as two of them dive at him; his
// point, then the call to pick a team.
VideoClipRef startVideoClip();

}  // namespace kr
