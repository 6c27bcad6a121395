#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr::test {
namespace {

using Kind = InputEvent::Kind;

// Moves of one pointer between two frames count as the last: only where it
// ended up matters to the frame, and a run's record keeps one move a step
// however fast the device reports.
TEST(Input, MovesBetweenFramesCountAsTheLastOneOfEachRun) {
    Input input;
    input.pressPointer(1, {10, 10});
    for (float x = 11; x <= 20; ++x) input.movePointer(1, {x, 10});
    input.movePointer(2, {50, 50});  // another finger breaks the run
    input.movePointer(1, {30, 10});
    input.movePointer(1, {31, 10});
    input.beginFrame();
    const std::vector<PointerEvent>& events = input.pointerEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].position, (Vector2{20, 10}));
    EXPECT_EQ(events[2].pointer, 2);
    EXPECT_EQ(events[3].position, (Vector2{31, 10}));
    const std::vector<InputEvent> expected = {{Kind::PointerPress, 1, {10, 10}},
                                              {Kind::PointerMove, 1, {20, 10}},
                                              {Kind::PointerMove, 2, {50, 50}},
                                              {Kind::PointerMove, 1, {31, 10}}};
    EXPECT_EQ(input.frameEvents(), expected) << "the record is what the frame saw";
}

// What one input saw, handed to another event by event, makes the same
// frame: the same pointer events, key-downs and held keys.
TEST(Input, TheFramesRecordHandedInAgainMakesTheSameFrame) {
    Input live;
    live.pressKey(Key::Left);
    live.pressPointer(0, {100, 600});
    live.movePointer(0, {110, 590});
    live.pressKey(Key::H);
    live.releaseKey(Key::H);
    live.releasePointer(0, {110, 590});
    live.goToBackground();
    live.beginFrame();

    Input replayed;
    for (const InputEvent& e : live.frameEvents()) replayed.handIn(e);
    replayed.beginFrame();
    ASSERT_EQ(replayed.pointerEvents().size(), live.pointerEvents().size());
    for (std::size_t i = 0; i < live.pointerEvents().size(); ++i) {
        EXPECT_EQ(replayed.pointerEvents()[i].kind, live.pointerEvents()[i].kind);
        EXPECT_EQ(replayed.pointerEvents()[i].position, live.pointerEvents()[i].position);
    }
    for (const Key key : {Key::Left, Key::H, Key::Escape}) {
        EXPECT_EQ(replayed.keyDown(key), live.keyDown(key));
        EXPECT_EQ(replayed.key(key), live.key(key));
    }
    EXPECT_TRUE(replayed.wentToBackground());
    EXPECT_EQ(replayed.frameEvents(), live.frameEvents());
}

// What the game's own scripted players hand in during a frame reaches the
// next frame as any input does, but is no part of what came from outside,
// which a recording keeps: played again, the game hands it in again.
TEST(Input, WhatAFrameHandsInItselfReachesTheNextButIsNotRecorded) {
    Input input;
    input.setMidFrame(true);
    input.pressPointer(7, {10, 10});
    input.movePointer(7, {12, 10});
    input.pressKey(Key::H);
    input.setMidFrame(false);
    input.movePointer(1, {40, 40});
    input.beginFrame();
    EXPECT_EQ(input.pointerEvents().size(), 3u);
    EXPECT_TRUE(input.keyDown(Key::H));
    const std::vector<InputEvent> outside = {{Kind::PointerMove, 1, {40, 40}}};
    EXPECT_EQ(input.frameEvents(), outside);
}

TEST(Input, GoingToTheBackgroundIsHeardByOneFrame) {
    Input input;
    input.goToBackground();
    input.beginFrame();
    EXPECT_TRUE(input.wentToBackground());
    input.beginFrame();
    EXPECT_FALSE(input.wentToBackground());
}

TEST(Input, KeysHeldAsAFrameBeganCanBeHeldByAnotherInput) {
    Input input;
    input.pressKey(Key::Up);
    input.pressKey(Key::A);
    input.beginFrame();
    input.releaseKey(Key::A);  // after the frame began: the next frame's record
    EXPECT_EQ(input.heldKeys(), (std::vector<Key>{Key::Up, Key::A}));

    Input other;
    other.holdKeys(input.heldKeys());
    other.releaseKey(Key::A);
    other.beginFrame();
    EXPECT_TRUE(other.key(Key::Up));
    EXPECT_FALSE(other.keyDown(Key::Up)) << "held from before, not pressed now";
    EXPECT_FALSE(other.key(Key::A));
}

TEST(Input, AKeyThatIsNoKeyIsIgnored) {
    Input input;
    input.handIn({Kind::KeyPress, 999, {}});
    input.handIn({Kind::KeyPress, -1, {}});
    input.handIn({Kind::Resize, 0, {640, 480}});
    input.beginFrame();
    EXPECT_TRUE(input.frameEvents().empty());
}

}  // namespace
}  // namespace kr::test
