/*
 * Hides every hair, then shows one drawn at random; an empty list is left alone.
 */
#include "presentation/HairController.h"

#include "platform/core/Random.h"

namespace kr {

void HairController::onBegin() {
    if (hairs.empty()) return;
    for (const Ref<GameObject>& hair : hairs) hair->setActive(false);
    // The upper bound is excluded: three hairs give 0, 1 or 2.
    const int pick = random().range(0, static_cast<int>(hairs.size()));
    hairs.at(static_cast<std::size_t>(pick))->setActive(true);
}

}  // namespace kr
