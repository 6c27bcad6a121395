#include <benchmark/benchmark.h>

#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "scenes/GameScenes.h"

namespace {

kr::EngineOptions quiet() {
    kr::EngineOptions options;
    options.echoLog = false;
    return options;
}

// One frame of the match scene while a half is being played.
void BM_MatchSceneFrame(benchmark::State& state) {
    kr::Engine engine(quiet());
    kr::registerGameScenes(engine.scenes(), kr::MatchSettings{1e6f});
    engine.scenes().loadNow(kr::kMatchScene);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
}
BENCHMARK(BM_MatchSceneFrame);

// A whole headless match by the clock: two 60 s halves and half time.
void BM_WholeMatchByTheClock(benchmark::State& state) {
    for (auto _ : state) {
        kr::Engine engine(quiet());
        kr::registerGameScenes(engine.scenes(), kr::MatchSettings{60.0f});
        engine.scenes().loadNow(kr::kMatchScene);
        engine.runFixed(1.0f / 60.0f, 64.0);
        benchmark::DoNotOptimize(engine.scene());
    }
}
BENCHMARK(BM_WholeMatchByTheClock)->Unit(benchmark::kMillisecond);

}  // namespace
