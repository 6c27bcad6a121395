#pragma once

#include "platform/core/Vector2.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"

namespace kr {

// How a picture made for one screen sits on another: as large as it fits
// whole, in the middle, the rest in the picture's clear colour (a replay
// recorded on a phone, watched in a window).
struct PictureFit {
    float scale = 1;  // screen pixels a picture pixel
    Vector2 offset;   // screen pixels to the picture's top-left corner

    static PictureFit of(const Screen& picture, const Screen& screen);
    // A point of the screen as the picture's pixel.
    Vector2 toPicture(Vector2 screenPixels) const { return (screenPixels - offset) / scale; }
};

// Makes `list` paint on `screen` as its fit places it.
void fitToScreen(DrawList& list, const Screen& screen);

}  // namespace kr
