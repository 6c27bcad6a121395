#include "app/HeadlessRun.h"

#include "app/MatchReport.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/store/FileSettingsBackend.h"
#include "scenes/GameScenes.h"

namespace kr {

namespace {
constexpr float kStep = 1.0f / 60.0f;

MatchReport* attachReport(Scene& scene, std::ostream& out, bool autoplay) {
    if (scene.index() != kMatchScene) return nullptr;
    return &scene.createObject("Console Report").addComponent<MatchReport>(out, autoplay);
}
}  // namespace

int runHeadless(const Options& options, std::ostream& out) {
    EngineOptions engineOptions;
    const auto dataDir =
        options.dataDir ? std::filesystem::path(*options.dataDir) : defaultDataDirectory();
    engineOptions.settingsBackend = std::make_unique<FileSettingsBackend>(dataDir);
    engineOptions.seed = options.seed;
    Engine engine(std::move(engineOptions));
    registerGameScenes(engine.scenes(), MatchSettings{options.halfLength});

    MatchReport* report = nullptr;
    engine.scenes().sceneLoaded.add(
        [&](Scene& scene) { report = attachReport(scene, out, options.autoplay); });
    engine.scenes().loadNow(kMatchScene);

    const double limit = options.seconds.value_or(1e9);
    for (double t = 0; t < limit && !engine.hasQuit(); t += kStep) {
        engine.frame(kStep);
        if (report && report->finished()) break;
    }
    // Leaving the run is quitting the game: the quit steps run as on a device.
    engine.quit();
    engine.frame(kStep);
    return 0;
}

}  // namespace kr
