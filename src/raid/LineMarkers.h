#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Require.h"
#include "raid/AutoOff.h"

namespace kr {

// The end of every raid hides the court's line markers and re-arms them, so
// each plays its marking once in the next raid that shows it.
inline void rearmLineMarkers(const std::vector<Ref<GameObject>>& scoreLines) {
    for (const Ref<GameObject>& marker : scoreLines) {
        requireComponent<AutoOff>(*marker).lineTouched = false;
        marker->setActive(false);
    }
}

}  // namespace kr
