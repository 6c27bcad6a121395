#pragma once

#include <string>

namespace kr {

// A named picture. The name is data the game reads ("0" ... "7",
// "Small Profile"). It is drawn from an image file when it has one, else
// as a card of the image's colour with its caption written on it.
struct Sprite {
    std::string name;
    std::string file{};     // path of a PNG; empty = a card
    std::string caption{};  // written on the card; empty = none
    bool operator==(const Sprite&) const = default;
    bool empty() const { return name.empty(); }
};

}  // namespace kr
