#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "content/RaidReplay.h"

namespace kr::test {
namespace {

using clips::RaidTrack;

constexpr Color kRaider{0.9f, 0.5f, 0.1f, 1};
constexpr Color kDefender{0.1f, 0.4f, 0.8f, 1};
constexpr Color kCardColour{0.3f, 0.9f, 0.3f, 1};

VideoClipRef card() {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Celebration MON: WHAT A RAID!";
    clip->length = 2.5;
    clip->painter = [](double, VideoFrame& f) { f.rect(0, 0, 1, 1, kCardColour); };
    return clip;
}

// A raider walking from the centre line straight up team B's half at 1 m/s
// for `seconds`, past a defender standing still at (2, 3).
RaidTrack walk(float seconds) {
    RaidTrack track;
    track.figures = {{kRaider, true}, {kDefender, false}};
    for (float t = 0; t <= seconds + 1e-4f; t += 0.1f)
        track.moments.push_back({t, {{0, t, true}, {2, 3, true}}});
    return track;
}

// The centre of the first shape painted in `colour` that is not the whole
// surface, if any.
std::optional<std::pair<float, float>> shapeOf(const VideoFrame& f, Color colour) {
    for (const VideoShape& s : f.shapes)
        if (s.kind == VideoShape::Kind::Rect && s.color == colour && s.w < 0.5f)
            return std::pair{s.x + s.w / 2, s.y + s.h / 2};
    return std::nullopt;
}

bool cardShows(const VideoFrame& f) {
    for (const VideoShape& s : f.shapes)
        if (s.color == kCardColour) return true;
    return false;
}

VideoFrame paint(const VideoClipRef& clip, double t) {
    VideoFrame f;
    clip->painter(t, f);
    return f;
}

TEST(RaidReplay, ComesBeforeTheCardAndPlaysALongRaidFaster) {
    struct Case {
        float raid;     // seconds the raid lasted
        double replay;  // seconds of replay before the card
    };
    for (const Case c : {Case{2, 2.5}, Case{6, 3.5}}) {
        const VideoClipRef clip = clips::withReplay(walk(c.raid), card(), 3);
        EXPECT_EQ(clip->name, card()->name) << "a celebration by its words";
        EXPECT_NEAR(clip->length, c.replay + 2.5, 1e-6) << c.raid;
        EXPECT_NEAR(clips::replayLength(walk(c.raid), 3), c.replay, 1e-6);
        EXPECT_FALSE(cardShows(paint(clip, c.replay - 0.1))) << "the replay first";
        EXPECT_TRUE(cardShows(paint(clip, c.replay + 0.1))) << "then the card";
        // Halfway through the raid's replay the raider is halfway up the
        // court: further right than at the start, and right of where he ends.
        const double half = (c.replay - 0.5) / 2;
        const auto start = shapeOf(paint(clip, 0), kRaider);
        const auto middle = shapeOf(paint(clip, half), kRaider);
        const auto end = shapeOf(paint(clip, c.replay - 0.01), kRaider);
        ASSERT_TRUE(start && middle && end);
        EXPECT_NEAR(middle->first - start->first, (end->first - start->first) / 2, 0.01f) << c.raid;
        EXPECT_NEAR(middle->second, start->second, 1e-4f) << "straight up the court";
        EXPECT_GT(end->first, start->first) << "team B's half is on the right";
        EXPECT_TRUE(shapeOf(paint(clip, half), kDefender)) << "the defender is shown";
    }
}

TEST(RaidReplay, ATrackWithoutTwoMomentsLeavesTheCardAsItIs) {
    const VideoClipRef plain = card();
    RaidTrack once = walk(0);
    ASSERT_EQ(once.moments.size(), 1u);
    EXPECT_EQ(clips::withReplay(once, plain, 3), plain);
    EXPECT_EQ(clips::withReplay(RaidTrack{}, plain, 3), plain);
}

// A defender who leaves the court during the raid is not drawn from then on.
TEST(RaidReplay, APlayerOffTheCourtIsNotDrawn) {
    RaidTrack track = walk(2);
    for (RaidTrack::Moment& m : track.moments)
        if (m.time > 1) m.spots[1].onCourt = false;
    const VideoClipRef clip = clips::withReplay(track, card(), 3);
    EXPECT_TRUE(shapeOf(paint(clip, 0.5), kDefender));
    EXPECT_FALSE(shapeOf(paint(clip, 1.5), kDefender));
}

}  // namespace
}  // namespace kr::test
