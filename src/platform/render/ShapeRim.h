#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace kr {

// The rim of a UI shape on screen, clockwise, for a painter to fill as a
// fan from the middle of `pixels`: a rectangle's four corners, a rounded
// rectangle's arcs or an ellipse. Both painters use it, so the desktop and
// the browser draw the same outline.
std::vector<Vector2> shapeRim(Image::Shape shape, const Rect& pixels, float cornerRadius);

}  // namespace kr
