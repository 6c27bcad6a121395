#pragma once

#include <string>

namespace kr {

// A named picture. The name is data the game reads ("0" ... "7",
// "Small Profile"); how it is drawn is the front end's business.
struct Sprite {
    std::string name;
    bool operator==(const Sprite&) const = default;
    bool empty() const { return name.empty(); }
};

}  // namespace kr
