/*
 * Checks that lookOf gives equal values for equal pictures and a different value once something
 * visible changes. One small list is rebuilt for each comparison, altered in one place and
 * measured against the untouched one.
 */
#include "platform/render/DrawListLook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kr::test {
namespace {

// The cases below reach into this list by position: world[0] is the triangle, ui[0] the shape and
// ui[1] the text. A new item belongs at the end, or std::get throws on the wrong type.
DrawList aList() {
    DrawList list;
    WorldTriangle triangle;
    triangle.points = {Vector2{0, 0}, {10, 0}, {0, 10}};
    triangle.color = {1, 0, 0, 1};
    triangle.object = "A";
    list.world.push_back(triangle);
    list.ui.push_back(
        UiShape{{10, 10, 100, 40}, {0, 0, 1, 1}, {}, Image::Shape::Rounded, 8, "", "B"});
    UiText text;
    text.rect = {10, 10, 100, 40};
    text.text = "Resume";
    list.ui.push_back(text);
    return list;
}

// A list's look changes with anything painted, and with nothing else.
TEST(DrawListLook, ChangesWithWhatIsPaintedOnly) {
    const std::uint64_t look = lookOf(aList());
    EXPECT_EQ(lookOf(aList()), look) << "the same picture, the same look";

    DrawList renamed = aList();
    std::get<WorldTriangle>(renamed.world[0]).object = "Elsewhere";
    std::get<UiShape>(renamed.ui[0]).object = "Other";
    EXPECT_EQ(lookOf(renamed), look) << "object names are not painted";

    const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> changes = {
        {"a corner", [](DrawList& l) { std::get<WorldTriangle>(l.world[0]).points[1].x += 0.5f; }},
        {"a colour", [](DrawList& l) { std::get<UiShape>(l.ui[0]).color.a = 0.5f; }},
        {"a text", [](DrawList& l) { std::get<UiText>(l.ui[1]).text = "Resume!"; }},
        {"a gradient", [](DrawList& l) { std::get<UiShape>(l.ui[0]).bottomColor = Color{}; }},
        {"the order", [](DrawList& l) { std::swap(l.ui[0], l.ui[1]); }},
        {"the screen", [](DrawList& l) { l.screen.width = 1920; }},
        {"one more item", [](DrawList& l) { l.ui.push_back(UiText{}); }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh list for each case keeps changes from adding up, so a failure points at the one
        // named in `what`.
        DrawList changed = aList();
        change(changed);
        EXPECT_NE(lookOf(changed), look) << what;
    }
}

}  // namespace
}  // namespace kr::test
