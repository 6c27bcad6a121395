// What turning the match scene into a frame's draw list costs: the whole
// court, fourteen figures and the HUD, as a front end asks for it each frame,
// painted with the game's textures.
#include <benchmark/benchmark.h>

#include "content/GameTextures.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/render/DrawListBuilder.h"
#include "scenes/GameScenes.h"

namespace {

void BM_MatchDrawList(benchmark::State& state) {
    kr::EngineOptions options;
    options.echoLog = false;
    kr::Engine engine(std::move(options));
    kr::registerGameScenes(engine.scenes(), kr::MatchSettings{1e6f});
    kr::addGameTextures(engine.resources());  // as the game has them
    engine.scenes().loadNow(kr::kMatchScene);
    engine.frame(1.0f / 60.0f);
    std::size_t triangles = 0;
    for (auto _ : state) {
        const kr::DrawList list = kr::buildDrawList(*engine.scene());
        triangles = list.triangleCount();
        benchmark::DoNotOptimize(list.world.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_MatchDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
