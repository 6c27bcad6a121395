#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

namespace kr {

// A draw list made ready for the page's WebGL painter, which reads these
// arrays straight out of the program's memory: flat-coloured triangles in
// pixels (UI shapes already cut into triangles), and the texts that go
// between them, in painting order. A vertex is 12 bytes (the desktop's
// painter too takes colours as 8-bit channels); a text's fields are 4
// bytes each, so the page reads them as 32-bit words.
struct PaintVertex {
    float x = 0, y = 0;                       // pixels, y down
    std::uint8_t r = 0, g = 0, b = 0, a = 0;  // alpha not premultiplied
};

struct PaintText {
    std::int32_t firstVertex = 0;  // painted after the vertices before this one
    float x = 0, y = 0;            // pixels: the box's top-left corner (a label's centre)
    float width = 0, height = 0;   // the box the text is aligned in; empty for a label
    float size = 0;                // font size, pixels
    float r = 0, g = 0, b = 0, a = 0;
    float outlineR = 0, outlineG = 0, outlineB = 0, outlineA = 0;
    float outline = 0;           // outline width, pixels; 0: none
    std::int32_t align = 1;      // 0 left, 1 centre, 2 right
    std::int32_t textStart = 0;  // the text's UTF-8 bytes in PaintFrame::chars
    std::int32_t textLength = 0;
};

// The page reads these layouts word by word (js/painter.js).
static_assert(sizeof(PaintVertex) == sizeof(float[3]));
static_assert(sizeof(PaintText) == sizeof(float[18]));

struct PaintFrame {
    Color clearColor;
    std::vector<PaintVertex> vertices;
    std::vector<PaintText> texts;
    std::string chars;

    // Fills the frame from `list`, reusing the arrays' memory.
    void encode(const DrawList& list);

private:
    void addTriangle(const WorldTriangle& triangle);
    void addLabel(const WorldLabel& label);
    void addShape(const UiShape& shape, const CanvasSpace& canvas);
    void addText(const UiText& text, const CanvasSpace& canvas);
    PaintText& newText(const std::string& text);
};

}  // namespace kr
