#pragma once

#include "platform/media/VideoClip.h"

namespace kr {

// The game's logo, painted for a 16:9 surface: a gold badge in which a
// raider steps up and touches a defender, the name slamming in under it
// and the line that says the game, then a fade to the night. Its fraction
// of a second past the whole seconds is the dark the intro leaves on.
VideoClipRef logoClip();

}  // namespace kr
