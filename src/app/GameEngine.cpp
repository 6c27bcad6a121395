#include "app/GameEngine.h"

#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/store/FileSettingsBackend.h"
#include "scenes/GameScenes.h"

namespace kr {

void saveSetUp(SettingsStore& store, int teamA, int teamB, int toss) {
    store.setInt("TeamA", teamA);
    store.setInt("TeamB", teamB);
    store.setInt("TossValue", toss);
    store.setInt("GameHalfIndex", 0);
    for (int slot = 0; slot < 7; ++slot) {
        store.setInt("Player" + std::to_string(slot), slot);
        store.setInt("Computer" + std::to_string(slot), slot);
    }
}

std::unique_ptr<Engine> makeGameEngine(const Options& options) {
    const auto dataDir =
        options.dataDir ? std::filesystem::path(*options.dataDir) : defaultDataDirectory();
    return makeGameEngine(options, std::make_unique<FileSettingsBackend>(dataDir));
}

std::unique_ptr<Engine> makeGameEngine(const Options& options,
                                       std::unique_ptr<SettingsBackend> settings) {
    EngineOptions engineOptions;
    engineOptions.settingsBackend = std::move(settings);
    engineOptions.seed = options.seed;
    auto engine = std::make_unique<Engine>(std::move(engineOptions));
    registerGameScenes(engine->scenes(), MatchSettings{options.halfLength});
    saveSetUp(engine->settings(), options.teamA, options.teamB, engine->random().range(0, 2));
    return engine;
}

}  // namespace kr
