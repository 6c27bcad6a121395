#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/HeadlessRun.h"
#include "app/Options.h"

#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "scenes/GameScenes.h"
#include "selfplay/RunStats.h"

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

// A first half of 60 s that nobody plays: the clock ends it.
void BM_HalfByTheClock(benchmark::State& state) {
    for (auto _ : state) {
        kr::Engine engine(quiet());
        kr::registerGameScenes(engine.scenes(), kr::MatchSettings{60.0f});
        engine.scenes().loadNow(kr::kMatchScene);
        engine.runFixed(1.0f / 60.0f, 64.0);
        benchmark::DoNotOptimize(engine.scene());
    }
}
BENCHMARK(BM_HalfByTheClock)->Unit(benchmark::kMillisecond);

// A whole match of two 60 s halves, both sides played by the scripted
// player; the counters say each frame phase's share, and a frame's mean.
void BM_AutoplayedMatch(benchmark::State& state) {
    char pattern[] = "/tmp/kabaddi-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    kr::RunStats run;
    for (auto _ : state) {
        kr::Options options;
        options.headless = true;
        options.autoplay = true;
        options.halfLength = 60;
        options.json = true;
        options.dataDir = dir ? dir : "/tmp";
        std::ostringstream out;
        kr::runHeadless(options, out, out, std::chrono::steady_clock::now(), &run);
        benchmark::DoNotOptimize(out.str());
    }
    const kr::FrameProfile& p = run.phases;
    const double total = p.total > 0 ? p.total : 1;
    state.counters["frames"] = static_cast<double>(run.frames);
    state.counters["us/frame"] = p.total / static_cast<double>(run.frames ? run.frames : 1);
    state.counters["input"] = p.input / total;
    state.counters["start"] = p.start / total;
    state.counters["physics"] = p.physics / total;
    state.counters["update"] = p.update / total;
    state.counters["routines"] = p.routines / total;
    state.counters["animation"] = p.animation / total;
    state.counters["lateUpdate"] = p.lateUpdate / total;
    state.counters["endOfFrame"] = p.endOfFrame / total;
    if (dir) std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AutoplayedMatch)->Unit(benchmark::kMillisecond);

}  // namespace
