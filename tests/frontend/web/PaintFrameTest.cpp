// The frame the page's WebGL painter reads: triangles in painting order
// with texts between them, UI shapes cut into triangles inside their boxes,
// texts' boxes in pixels.

#include "frontend/web/PaintFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/render/DrawListBuilder.h"
#include "scenes/GameScenes.h"

namespace kr::test {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// A small right triangle with legs of 10; x shifts it, so two of them in one list are not
// identical.
WorldTriangle triangle(float x) {
    WorldTriangle t;
    t.points = {Vector2{x, 0}, Vector2{x + 10, 0}, Vector2{x, 10}};
    t.color = kRed;
    return t;
}

UiText uiText(Rect rect, std::string text, float size, Text::Align align) {
    UiText t;
    t.rect = rect;
    t.text = std::move(text);
    t.size = size;
    t.color = kBlue;
    t.align = align;
    return t;
}

// The canvas is 1280x720 times the scale, so a UI length in canvas units times the scale is its
// length in pixels. A scale of 1.5 gives a 1920x1080 screen.
DrawList listAtScale(float scale) {
    DrawList list;
    list.canvas = CanvasSpace::forScreen(
        Screen{static_cast<int>(1280 * scale), static_cast<int>(720 * scale)});
    return list;
}

// A PaintText carries no string of its own, only a start and a length in bytes within the
// characters shared by the whole frame.
std::string textOf(const PaintFrame& frame, const PaintText& t) {
    return frame.chars.substr(static_cast<std::size_t>(t.textStart),
                              static_cast<std::size_t>(t.textLength));
}

TEST(PaintFrame, ALabelBetweenTrianglesIsPaintedBetweenThem) {
    DrawList list = listAtScale(1);
    WorldLabel label;
    label.position = {50, 40};
    label.pixelHeight = 20;
    label.text = "17";
    label.color = kBlue;
    label.outline = Color{0, 0, 0, 1};
    // The order of this list is the painting order, which the encoder has to keep although
    // triangles and texts go to separate arrays.
    list.world = {triangle(0), label, triangle(20)};
    PaintFrame frame;
    frame.encode(list);
    ASSERT_EQ(frame.vertices.size(), 6u);
    ASSERT_EQ(frame.texts.size(), 1u);
    // firstVertex counts the vertices to be painted before the text: one triangle comes first,
    // hence 3.
    EXPECT_EQ(frame.texts[0].firstVertex, 3)
        << "after the triangle behind it, before the one in front";
    EXPECT_EQ(textOf(frame, frame.texts[0]), "17");
    EXPECT_EQ(frame.texts[0].size, 27.0f);
    EXPECT_EQ(frame.texts[0].outline, 2.0f);
    // Zero width is what tells a label from a boxed UI text; the match test at the end relies on
    // it to leave labels out.
    EXPECT_EQ(frame.texts[0].width, 0.0f) << "a label is placed by its centre";

    // The same PaintFrame is encoded again on purpose, since leftovers from the previous list
    // would show only on reuse.
    frame.encode(listAtScale(1));
    EXPECT_TRUE(frame.vertices.empty() && frame.texts.empty() && frame.chars.empty())
        << "a new frame starts empty";
}

TEST(PaintFrame, EveryShapeIsCutIntoTrianglesInsideItsBoxWithItsGradient) {
    for (const Image::Shape kind :
         {Image::Shape::Rectangle, Image::Shape::Rounded, Image::Shape::Ellipse}) {
        DrawList list = listAtScale(2);
        UiShape shape;
        shape.rect = {100, 50, 200, 80};
        shape.color = kRed;
        shape.bottomColor = kBlue;
        shape.shape = kind;
        shape.cornerRadius = 20;
        list.ui = {shape};
        PaintFrame frame;
        frame.encode(list);
        ASSERT_FALSE(frame.vertices.empty());
        EXPECT_EQ(frame.vertices.size() % 3, 0u);
        // At scale 2 the box from (100, 50) to (300, 130) covers pixels (200, 100) to (600, 260).
        // The small margins allow for float rounding.
        for (const PaintVertex& v : frame.vertices) {
            EXPECT_GE(v.x, 200 - 0.01f);
            EXPECT_LE(v.x, 600 + 0.01f);
            EXPECT_GE(v.y, 100 - 0.01f);
            EXPECT_LE(v.y, 260 + 0.01f);
            // How far down the box the vertex lies, from 0 to 1. Half-way, at y = 180, red and
            // blue are both 127.5, and the 0.5 tolerance lets a whole number on either side pass.
            const float down = (v.y - 100) / 160;
            EXPECT_NEAR(v.r, 255 * (1 - down), 0.5f) << "red at the top";
            EXPECT_NEAR(v.b, 255 * down, 0.5f) << "blue at the bottom";
            EXPECT_EQ(v.a, 255);
        }
        // The bounds above would also pass for a shape that is too small, so the highest and
        // lowest vertices must reach the box's edges.
        const auto [top, bottom] = std::minmax_element(frame.vertices.begin(), frame.vertices.end(),
                                                       [](auto& a, auto& b) { return a.y < b.y; });
        EXPECT_NEAR(top->y, 100, 0.01f);
        EXPECT_NEAR(bottom->y, 260, 0.01f) << "the shape fills its box";
    }
}

TEST(PaintFrame, TextsGetTheirBoxesInPixelsAndTheirBytes) {
    DrawList list = listAtScale(1.5f);
    list.ui = {uiText({10, 20, 300, 40}, "Raid!", 28, Text::Align::Center),
               uiText({0, 0, 100, 10}, "Défense…", 20, Text::Align::Right),
               uiText({0, 0, 100, 10}, "too small to read", 2, Text::Align::Left),
               uiText({0, 0, 100, 10}, "", 20, Text::Align::Left)};
    PaintFrame frame;
    frame.encode(list);
    // Four texts go in and two come out: the one of size 2, only 3 pixels here, and the empty one
    // are left out.
    ASSERT_EQ(frame.texts.size(), 2u);
    const PaintText& raid = frame.texts[0];
    EXPECT_EQ(textOf(frame, raid), "Raid!");
    // Everything is multiplied by 1.5: 10 becomes 15, 20 becomes 30, 300 becomes 450, 40 becomes
    // 60 and the size 28 becomes 42.
    EXPECT_FLOAT_EQ(raid.x, 15);
    EXPECT_FLOAT_EQ(raid.y, 30);
    EXPECT_FLOAT_EQ(raid.width, 450);
    EXPECT_FLOAT_EQ(raid.height, 60);
    EXPECT_FLOAT_EQ(raid.size, 42);
    // Alignment crosses to the page as a number: 1 for centre and, further down, 2 for right.
    EXPECT_EQ(raid.align, 1);
    // The eight characters take 11 bytes in UTF-8, two for the accented letter and three for the
    // ellipsis, so a length counted in characters would cut the text short.
    EXPECT_EQ(textOf(frame, frame.texts[1]), "Défense…") << "UTF-8 bytes, whole";
    EXPECT_EQ(frame.texts[1].align, 2);
}

// The real match's frame: everything its draw list holds reaches the page.
TEST(PaintFrame, TheMatchReachesThePageWhole) {
    EngineOptions options;
    options.echoLog = false;
    Engine engine(std::move(options));
    registerGameScenes(engine.scenes(), MatchSettings{});
    engine.scenes().loadNow(kMatchScene);
    // One frame lets the scene's start steps run before the draw list is built from it.
    engine.frame(1.0f / 60.0f);
    const DrawList list = buildDrawList(*engine.scene());
    PaintFrame frame;
    frame.encode(list);

    // Only empty texts are skipped here, while the encoder also drops tiny ones. A match text too
    // small to be painted would therefore make the two lists differ.
    std::vector<std::string> written;
    for (const UiItem& item : list.ui)
        if (const auto* text = std::get_if<UiText>(&item); text && !text->text.empty())
            written.push_back(text->text);
    std::vector<std::string> painted;
    for (const PaintText& t : frame.texts)
        if (t.width > 0) painted.push_back(textOf(frame, t));
    EXPECT_EQ(painted, written);
    // A minimum and not an exact count, because UI shapes are cut into triangles as well.
    EXPECT_GE(frame.vertices.size(), 3 * list.triangleCount());
    EXPECT_GT(list.triangleCount(), 500u) << "the court and the figures";
}

}  // namespace
}  // namespace kr::test
