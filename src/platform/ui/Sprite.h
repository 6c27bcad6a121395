#pragma once

#include <optional>
#include <string>

#include "platform/core/Color.h"

namespace kr {

// A named picture. The name is data the game reads ("0" ... "7",
// "Small Profile"). It is drawn from an image file when it has one, else
// as a card with its caption written on it: a card of its own colour
// (shaded a little darker towards the bottom) when it has one, else of the
// image's colour. A caption of several lines ("\n" between them) is
// written line under line, the first one larger.
// How much darker a card is at its foot than at its top.
inline constexpr float kCardFootShade = 0.72f;

struct Sprite {
    std::string name;
    std::string file{};           // path of a PNG; empty = a card
    std::string caption{};        // written on the card; empty = none
    std::optional<Color> card{};  // the card's own colour, tinted by the image's
    bool operator==(const Sprite&) const = default;
    bool empty() const { return name.empty(); }
};

}  // namespace kr
