// What painting one 1280 x 720 frame of the match costs with SDL's software
// renderer (the hidden window of screenshots, and any machine without a
// GPU driver): the draw list is built once, then painted again and again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/GameTextures.h"
#include "frontend/FrontEnd.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/render/DrawListBuilder.h"
#include "scenes/GameScenes.h"

namespace {

void BM_SoftwarePaint720p(benchmark::State& state) {
    kr::WindowConfig config;
    config.hidden = true;
    config.vsync = false;
    std::string error;
    const auto frontEnd = kr::openSdlFrontEnd(config, error);
    if (!frontEnd) {
        state.SkipWithError(error.c_str());
        return;
    }
    kr::EngineOptions options;
    options.echoLog = false;
    kr::Engine engine(std::move(options));
    kr::registerGameScenes(engine.scenes(), kr::MatchSettings{1e6f});
    kr::addGameTextures(engine.resources());  // as the game has them
    engine.scenes().loadNow(kr::kMatchScene);
    kr::FrontEndInput into{engine.input(), engine.screen()};
    frontEnd->pollEvents(into);
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60.0f);
    const kr::DrawList list = kr::buildDrawList(*engine.scene());
    for (auto _ : state) frontEnd->paint(list);
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_SoftwarePaint720p)->Unit(benchmark::kMillisecond);

}  // namespace
