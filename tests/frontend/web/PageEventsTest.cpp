// What the page queues reaches the engine as the desktop's input does:
// fingers as their own pointers, positions in canvas units, keys, the back
// button, the canvas's size.

#include "frontend/FrontEnd.h"
#include "frontend/web/PageEvents.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"

namespace kr::test {
namespace {

constexpr float kDown = 1, kMove = 2, kUp = 3, kCancel = 4, kKeyDown = 5, kKeyUp = 6, kResize = 7,
                kBack = 8, kInsetsTopLeft = 9, kInsetsBottomRight = 10;

class PageEventsTest : public ::testing::Test {
protected:
    PageEventsTest() : engine_(quiet()) {}
    static EngineOptions quiet() {
        EngineOptions options;
        options.echoLog = false;
        return options;
    }

    // Applies the records and runs the frame's input phase.
    const std::vector<PointerEvent>& apply(const std::vector<float>& records) {
        // The engine's own input and screen are handed over, so a resize record shows up in
        // engine_.screen().
        FrontEndInput into{engine_.input(), engine_.screen()};
        // The count is in records, not floats: the 24 floats of the two-finger test make 6
        // records.
        applyPageEvents(into, records.data(), records.size() / kPageEventWords);
        engine_.input().beginFrame();
        return engine_.input().pointerEvents();
    }

    Engine engine_;
};

// A phone's page says how many of its pixels make a point, so that the
// game can size a control for a finger.
TEST_F(PageEventsTest, AResizeCarriesThePagesPixelsPerPoint) {
    apply({kResize, 3, 2532, 1170});
    EXPECT_EQ(engine_.screen().width, 2532);
    EXPECT_EQ(engine_.screen().pixelsPerPoint, 3);
    apply({kResize, 2.625f, 1080, 2340});
    EXPECT_EQ(engine_.screen().pixelsPerPoint, 2.625f);
}

// The safe area comes beside each resize and stays through the next one
// until the page says otherwise; a negative inset is none.
TEST_F(PageEventsTest, TheSafeAreaFollowsItsResize) {
    apply({kResize, 2, 1688, 780, kInsetsTopLeft, 0, 94, 0, kInsetsBottomRight, 0, 94, 42});
    EXPECT_EQ(engine_.screen().insets, (Insets{0, 94, 42, 94}));
    apply({kResize, 2, 780, 1688});
    EXPECT_EQ(engine_.screen().insets, (Insets{0, 94, 42, 94})) << "kept";
    apply({kInsetsTopLeft, 0, -5, 94, kInsetsBottomRight, 0, 0, 68});
    EXPECT_EQ(engine_.screen().insets, (Insets{94, 0, 68, 0}));
}

TEST_F(PageEventsTest, TwoFingersAndTheMouseAreSeparatePointersInCanvasUnits) {
    const auto& events = apply({kResize, 0,   2560, 1440,  // a canvas twice the reference size
                                kDown,   7,   200,  1000, kDown, -1,   2000,  1000, kMove, 7,
                                300,     900, kUp,  -1,   2100,  1100, kDown, 1007, 10,    10});
    EXPECT_EQ(engine_.screen().width, 2560);
    EXPECT_EQ(engine_.screen().height, 1440);
    EXPECT_EQ(engine_.screen().pixelsPerPoint, 1) << "a page without a pixel ratio of its own";
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].pointer, 8);
    EXPECT_EQ(events[0].position, (Vector2{100, 500}));
    EXPECT_EQ(events[1].pointer, 0) << "the mouse";
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(events[2].position, (Vector2{150, 450}));
    EXPECT_EQ(events[3].kind, PointerEvent::Kind::Release);
    EXPECT_EQ(events[3].pointer, 0);
    EXPECT_EQ(events[4].pointer, 8) << "ids wrap into the engine's pointers";
}

TEST_F(PageEventsTest, ACancelledTouchIsReleasedWhereItWasLastSeen) {
    const auto& events = apply(
        {kResize, 0, 1280, 720, kDown, 3, 100, 600, kMove, 3, 140, 580, kCancel, 3, 140, 580});
    // Press, move and release; the resize record adds no pointer event.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Release);
    EXPECT_EQ(events[2].position, (Vector2{140, 580}));
}

TEST_F(PageEventsTest, KeysAndTheBackButton) {
    apply({kKeyDown, 'H', 0, 0, kKeyDown, 37, 0, 0, kKeyDown, 112, 0, 0, kBack, 0, 0, 0});
    const Input& input = engine_.input();
    EXPECT_TRUE(input.keyDown(Key::H));
    EXPECT_TRUE(input.key(Key::Left));
    EXPECT_TRUE(input.backKeyDown()) << "back is the back key";
    // This second call starts a new input frame, in which the release that came with the back
    // button has also taken effect.
    apply({kKeyUp, 37, 0, 0});
    EXPECT_FALSE(input.key(Key::Left));
    EXPECT_FALSE(input.key(Key::Escape)) << "back is a press and a release";
}

TEST_F(PageEventsTest, NonsenseIsIgnored) {
    // A copy, since a reference would compare the screen with itself after the records are
    // applied.
    const Screen before = engine_.screen();
    // Kinds 0, 99 and -3 are unknown, and both resizes have one side that is zero or negative.
    // Taking over even the valid side would fail the checks below.
    const auto& events =
        apply({0, 0, 5, 5, 99, 1, 1, 1, -3, 0, 0, 0, kResize, 0, 0, 720, kResize, 0, 1280, -1});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine_.screen().width, before.width);
    EXPECT_EQ(engine_.screen().height, before.height);
}

}  // namespace
}  // namespace kr::test
