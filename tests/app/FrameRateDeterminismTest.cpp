// A match recorded as it was played, by a monkey's taps, drags and keys at
// random moments (every turn, pause and half-time press is its), plays
// again through the window's frame loop to the same end to the bit,
// however it is watched: at 30, 60 or 144 frames a second, with stalls,
// twice as fast, skipping raids. What a run plays depends on its steps and
// their input, never on the display's frames.

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameEngine.h"
#include "app/MatchRecording.h"
#include "app/ReplayViewer.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "scenes/GameScenes.h"
#include "selfplay/MatchResult.h"
#include "tests/scenes/match/MatchSetUp.h"
#include "tests/soak/Monkey.h"

namespace kr::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Recorded {
    Replay replay;
    std::string outcome;
};

// How a match ended, finer than its score: the result, where the engine's
// chance and clock stood, and where every object stands, to the bit (a
// step played otherwise moves something otherwise).
std::string outcomeOf(Engine& engine) {
    Scene& scene = *engine.scene();
    std::string text = toJson(readResult(scene, endScreenShows(scene)));
    for (const std::uint64_t word : engine.random().state()) text += ' ' + std::to_string(word);
    text += ' ' + std::to_string(engine.time().gameTime());
    std::uint64_t places = 0;
    for (const auto& object : scene.objects()) {
        if (object->name() == "Match Count") continue;  // the recording's own, no part of play
        const Vector3 p = object->transform().position();
        for (const float v : {p.x, p.y, p.z})
            places = places * 31 + std::bit_cast<std::uint32_t>(v);
    }
    return text + ' ' + std::to_string(places);
}

// A match of two 10 s halves from its start, played by the monkey until
// its end screen.
Recorded recordAMatch(std::uint64_t seed) {
    Options options;
    options.halfLength = 10;
    options.seed = seed;
    auto engine = makeGameEngine(options, nullptr);
    MatchRecording recording(*engine, options);
    addAutoplay(*engine, options);
    saveSetUp(engine->settings(), 1, 4, static_cast<int>(seed % 2));
    engine->settings().setInt("Fresh Game", 1);
    engine->scenes().loadNow(kMatchScene);
    Monkey monkey(*engine, seed);
    // The recording ends as the step after the end screen showed begins:
    // the match's outcome is the one before that step.
    std::string outcome;
    for (int step = 0; step < 60 * 600 && recording.matchOn(); ++step) {
        outcome = outcomeOf(*engine);
        monkey.beforeFrame();
        engine->frame(kStep);
    }
    return {*recording.replay(), outcome};
}

// How a person watches: display frames (seconds) from a clock of its own,
// and what they press on the way.
struct Watching {
    const char* name;
    std::function<double(Random&)> frame;
    std::function<void(ReplayViewer&, int frame)> press = [](ReplayViewer&, int) {};
};

std::string watch(const Replay& replay, const Watching& how) {
    NullFrontEnd screen;
    auto opened = ReplayViewer::open(replay, screen);
    auto& viewer = *std::get<std::unique_ptr<ReplayViewer>>(opened);
    FrameLoop loop(screen);
    Random chance(7);
    double now = 0;
    for (int frame = 0; frame < 200000 && !viewer.state().ended; ++frame) {
        how.press(viewer, frame);
        loop.frame(viewer, now += how.frame(chance));
    }
    EXPECT_TRUE(viewer.state().ended) << how.name;
    return outcomeOf(viewer.engine());
}

TEST(FrameRateDeterminism, ARecordedMatchPlaysTheSameHoweverItIsWatched) {
    const Recorded recorded = recordAMatch(11);
    ASSERT_EQ(recorded.outcome.find("unfinished"), std::string::npos) << recorded.outcome;
    ASSERT_GT(recorded.replay.input.size(), 100u) << "the monkey's input is in it";
    const std::vector<Watching> ways = {
        {"30 Hz", [](Random&) { return 1.0 / 30; }},
        {"60 Hz", [](Random&) { return 1.0 / 60; }},
        {"144 Hz", [](Random&) { return 1.0 / 144; }},
        {"60 Hz with stalls",
         [](Random& r) { return r.range(0, 40) == 0 ? r.range(0.1f, 2.0f) : 1.0 / 60; }},
        {"twice as fast", [](Random&) { return 1.0 / 60; },
         [](ReplayViewer& v, int frame) {
             if (frame == 10) v.act(ReplayAction::Faster);
         }},
        {"skipping to raids, pausing", [](Random&) { return 1.0 / 60; },
         [](ReplayViewer& v, int frame) {
             if (frame % 400 == 50) v.act(ReplayAction::NextRaid);
             if (frame % 400 == 300 || frame % 400 == 330) v.act(ReplayAction::PlayOrPause);
         }},
    };
    for (const Watching& how : ways)
        EXPECT_EQ(watch(recorded.replay, how), recorded.outcome) << how.name;
}

}  // namespace
}  // namespace kr::test
