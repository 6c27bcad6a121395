/*
 * Writes the picked player's number on the shirt at each enabling.
 */
#include "scenes/match/behaviours/RaiderShirt.h"

#include <string>

#include "platform/render/WorldText.h"

namespace kr {

void RaiderShirt::onEnabled() {
    number->setText(std::to_string(shirtNumber()));
}

}  // namespace kr
