#pragma once

namespace kr {

// The surface the game is drawn on, in pixels. The front end sets it when
// the window opens or changes size; headless runs keep the default.
struct Screen {
    int width = 1280;
    int height = 720;
    // How many of its pixels make a point, the unit a finger's size is
    // reckoned in (a point is 1/160 inch on a phone): 1 in a desktop
    // window, the device's pixel ratio in a phone's browser.
    float pixelsPerPoint = 1;

    bool operator==(const Screen&) const = default;

    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace kr
