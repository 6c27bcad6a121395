/*
 * Flattens a draw list into one vertex array, one text array and one string of characters. encode
 * empties them, then appends the world items followed by the UI items, so array order is painting
 * order. Each text notes how many vertices were queued before it, which lets the painter stop
 * there, draw the text and go on with the triangles.
 */
#include "frontend/web/PaintFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ShapeRim.h"

namespace kr {

namespace {

// Clamps before scaling, because a value past the byte range would wrap in the cast: 1.2 gives
// 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

PaintVertex vertex(Vector2 p, Color c) {
    return {p.x, p.y, channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::int32_t alignOf(Text::Align align) {
    switch (align) {
        case Text::Align::Left:
            return 0;
        case Text::Align::Right:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

void PaintFrame::encode(const DrawList& list) {
    clearColor = list.clearColor;
    vertices.clear();
    texts.clear();
    chars.clear();
    for (const WorldItem& item : list.world) {
        // std::get throws on anything but a label, so a new kind of world item needs its own
        // branch.
        if (const auto* t = std::get_if<WorldTriangle>(&item))
            addTriangle(*t);
        else
            addLabel(std::get<WorldLabel>(item));
    }
    for (const UiItem& item : list.ui) {
        if (const auto* shape = std::get_if<UiShape>(&item))
            addShape(*shape, list.canvas);
        else
            addText(std::get<UiText>(item), list.canvas);
    }
}

void PaintFrame::addTriangle(const WorldTriangle& triangle) {
    for (const Vector2& p : triangle.points) vertices.push_back(vertex({p.x, p.y}, triangle.color));
}

// Both offsets are taken before the bytes are appended: with 5 bytes in chars, "Raid" gets
// textStart 5 and textLength 4. The returned reference points into texts, so fill it in before the
// next text is added, which may move the array.
PaintText& PaintFrame::newText(const std::string& text) {
    PaintText& t = texts.emplace_back();
    t.firstVertex = static_cast<std::int32_t>(vertices.size());
    t.textStart = static_cast<std::int32_t>(chars.size());
    t.textLength = static_cast<std::int32_t>(text.size());
    chars += text;
    return t;
}

// Sized as the desktop draws it: the label's height is a capital's, the
// font a bit larger, the outline a twelfth of the font.
void PaintFrame::addLabel(const WorldLabel& label) {
    if (label.text.empty()) return;
    PaintText& t = newText(label.text);
    // The box and align keep their defaults, an empty box and centre, so the position serves as
    // the label's middle. A pixelHeight of 20 gives size 27.
    t.size = std::round(label.pixelHeight * 1.35f);
    t.x = label.position.x;
    t.y = label.position.y;
    t.r = label.color.r, t.g = label.color.g, t.b = label.color.b, t.a = label.color.a;
    if (label.outline.a > 0) {
        // At least one pixel: size 27 gives 2.25, floored to 2, while size 10 gives 0 and is
        // raised to 1.
        t.outline = std::max(1.0f, std::floor(t.size / 12));
        t.outlineR = label.outline.r, t.outlineG = label.outline.g, t.outlineB = label.outline.b;
        t.outlineA = label.outline.a;
    }
}

// Pictures are files on the desktop; the page has none, so an image is
// painted as its card, as the desktop does when a file is missing.
void PaintFrame::addShape(const UiShape& shape, const CanvasSpace& canvas) {
    const float s = canvas.scale;
    const float x = shape.rect.x * s, y = shape.rect.y * s, w = shape.rect.width * s,
                h = shape.rect.height * s;
    // Also keeps colourAt below from dividing by a zero height.
    if (w <= 0 || h <= 0) return;
    const std::vector<Vector2> rim = shapeRim(shape.shape, {x, y, w, h}, shape.cornerRadius * s);
    const Color top = shape.color;
    const Color bottom = shape.bottomColor.value_or(shape.color);
    // Colour depends on height alone: with y 100 and h 50, a point at 110 passes mix the fraction
    // 0.2.
    auto colourAt = [&](float py) {
        return mix(top, bottom, std::clamp((py - y) / h, 0.0f, 1.0f));
    };
    const Vector2 centre{x + w / 2, y + h / 2};
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The modulo joins the last rim point to the first, so n points make n triangles. The
        // centre is repeated in each one because the vertices carry no index list.
        const Vector2 a = rim[i], b = rim[(i + 1) % rim.size()];
        vertices.push_back(vertex(centre, colourAt(centre.y)));
        vertices.push_back(vertex(a, colourAt(a.y)));
        vertices.push_back(vertex(b, colourAt(b.y)));
    }
}

void PaintFrame::addText(const UiText& text, const CanvasSpace& canvas) {
    const float size = std::round(text.size * canvas.scale);
    // Tested before newText, so a skipped text leaves no record behind. The limit of 4 matches
    // SdlText::render.
    if (text.text.empty() || size < 4) return;
    PaintText& t = newText(text.text);
    const float s = canvas.scale;
    t.x = text.rect.x * s;
    t.y = text.rect.y * s;
    t.width = text.rect.width * s;
    t.height = text.rect.height * s;
    t.size = size;
    t.r = text.color.r, t.g = text.color.g, t.b = text.color.b, t.a = text.color.a;
    t.align = alignOf(text.align);
}

}  // namespace kr
