#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kr {

// One frame's picture, in the order a front end paints it: the world
// (projected, shaded, back to front), then the UI (canvas units, in
// hierarchy order). It names no backend: the SDL front end paints it, the
// null one ignores it, tests read it. The world's items name their objects
// by view, not by copy (a frame has thousands of triangles): a list is for
// the frame it was built in, read before any object goes or is renamed.

// A world triangle after projection: corners in pixels (y down), one flat
// colour (its alpha blends when the material blends).
struct WorldTriangle {
    std::array<Vector2, 3> points;
    Color color;
    float depth = 0;  // metres in front of the camera, of its centre
    // What it is painted in order of, far to near: the depth of the ground
    // under its centre, so that each part of a standing figure sorts where
    // the figure stands, and a figure behind another is painted before all
    // of it (by its own depth, a head would sort nearer than the feet of
    // the one in front).
    float order = 0;
    int queue = 0;
    std::string_view object;  // the scene object it belongs to, by name
};

// A text standing in the world (a squad number), centred on `position`.
struct WorldLabel {
    Vector2 position;  // pixels
    float pixelHeight = 0;
    std::string text;
    Color color;
    Color outline;
    float depth = 0;
    float order = 0;  // as a triangle's, less the label's bias
    int queue = 0;
    std::string_view object;
};

using WorldItem = std::variant<WorldTriangle, WorldLabel>;

// A filled UI shape; with an image file it shows that picture instead,
// tinted by the colour.
struct UiShape {
    Rect rect;
    Color color;
    std::optional<Color> bottomColor;  // vertical gradient
    Image::Shape shape = Image::Shape::Rectangle;
    float cornerRadius = 0;
    std::string imageFile;
    std::string object;
};

struct UiText {
    Rect rect;
    std::string text;
    float size = 28;  // units
    Color color;
    Text::Align align = Text::Align::Center;
    bool bold = true;
    std::string object;
};

using UiItem = std::variant<UiShape, UiText>;

struct DrawList {
    Screen screen;
    CanvasSpace canvas;
    Color clearColor{0.05f, 0.06f, 0.09f, 1};
    std::vector<WorldItem> world;  // paint in order
    std::vector<UiItem> ui;        // paint in order, after the world

    std::size_t triangleCount() const;
};

}  // namespace kr
