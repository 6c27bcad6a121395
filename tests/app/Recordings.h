#pragma once

// A short recorded match for the tests of what plays replays: the
// scripted player's, from its first step, on a screen of the given size.

#include "app/GameEngine.h"
#include "app/MatchRecording.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {

inline Replay aRecording(Screen screen, int steps = 600) {
    Options options;
    options.autoplay = true;
    options.halfLength = 10;
    auto engine = makeGameEngine(options, nullptr);
    engine->screen() = screen;
    MatchRecording recording(*engine, options);
    addAutoplay(*engine, options);
    saveSetUp(engine->settings(), 0, 3, 0);
    engine->settings().setInt("Fresh Game", 1);
    engine->scenes().loadNow(kMatchScene);
    for (int i = 0; i < steps; ++i) engine->frame(1.0f / 60.0f);
    recording.finish();
    return *recording.replay();
}

}  // namespace kr::test
