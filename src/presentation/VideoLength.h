#pragma once

#include <string>

#include "platform/core/EngineError.h"
#include "platform/media/VideoPlayer.h"

namespace kr {

// Seconds the clip the player is set to play lasts. A player without a clip
// is missing content: an engine error, so the step that needed it ends.
inline double videoLength(const VideoPlayer& player) {
    if (!player.clip)
        throw MissingReference("'" + player.gameObject().name() + "' has no video clip");
    return player.clip->length;
}

}  // namespace kr
