#pragma once

namespace kr {

// The edges of a screen the game's controls keep out of, in pixels: a
// phone's notch or camera, its rounded corners and its home bar.
struct Insets {
    float top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const Insets&) const = default;
};

// The surface the game is drawn on, in pixels. The front end sets it when
// the window opens or changes size; headless runs keep the default.
struct Screen {
    Screen() = default;
    Screen(int w, int h, float pointPixels = 1, Insets edges = {})
        : width(w), height(h), pixelsPerPoint(pointPixels), insets(edges) {}

    int width = 1280;
    int height = 720;
    // How many of its pixels make a point, the unit a finger's size is
    // reckoned in (a point is 1/160 inch on a phone): 1 in a desktop
    // window, the device's pixel ratio in a phone's browser.
    float pixelsPerPoint = 1;
    // What of the screen the UI's controls stay out of (the picture may
    // run under it): nothing in a window, a phone's safe area in a browser.
    Insets insets;

    bool operator==(const Screen&) const = default;

    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace kr
