/*
 * Builds the engine the game runs on, opens its first scene and attaches scripted players. Options
 * that override settings are stored, and scenes and resources registered, before the engine is
 * returned, so a caller can load scenes at once. Scripted players arrive through the scene-loaded
 * event, so addAutoplay has to be called before the scenes it should play are loaded.
 */
#include "app/GameEngine.h"

#include <filesystem>

#include "content/GameTextures.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/store/FileSettingsBackend.h"
#include "presentation/HighlightTemplate.h"
#include "scenes/DeviceSettings.h"
#include "scenes/GameScenes.h"
#include "selfplay/Autoplay.h"
#include "selfplay/MenuAutoplay.h"
#include "selfplay/NoviceAutoplay.h"

namespace kr {

std::filesystem::path dataDirectory(const Options& options) {
    return options.dataDir ? std::filesystem::path(*options.dataDir)
                           : defaultDataDirectory(kDataFolder);
}

std::unique_ptr<Engine> makeGameEngine(const Options& options) {
    return makeGameEngine(options, std::make_unique<FileSettingsBackend>(dataDirectory(options)));
}

std::unique_ptr<Engine> makeGameEngine(const Options& options,
                                       std::unique_ptr<SettingsBackend> settings) {
    EngineOptions engineOptions;
    engineOptions.settingsBackend = std::move(settings);
    engineOptions.seed = options.seed;
    auto engine = std::make_unique<Engine>(std::move(engineOptions));
    // Replaces the stored choice instead of shadowing it for one run; without the option, the
    // stored value stands.
    if (options.difficulty)
        engine->settings().setInt(kDifficultyKey, static_cast<int>(*options.difficulty));
    if (options.rules) engine->settings().setInt(kRulesKey, static_cast<int>(*options.rules));
    MatchSettings match{options.halfLength};
    // A person's match opens on the stadium tour; the scripted players'
    // matches start at their first turn, as they always have.
    match.stadiumTour = !options.autoplay;
    registerGameScenes(engine->scenes(), match);
    // The application's resources: the "Highlight" shell the presentation
    // steps wrap objects in, and the textures the court and the kits name.
    addHighlightTemplate(engine->resources());
    addGameTextures(engine->resources());
    return engine;
}

void openGame(Engine& engine) {
    // Comes before the load, so that the intro already starts with the player's sound and
    // vibration choices.
    applyDeviceSettings(engine);
    engine.scenes().loadNow(kIntroScene);
}

void addMenuPlayer(Scene& scene, const Options& options) {
    // Does nothing on other scenes, which lets the listener below call it for whatever scene has
    // loaded.
    if (scene.index() == kMenuScene)
        scene.createObject("Menu Player").addComponent<MenuAutoplay>(options.teamA, options.teamB);
}

void addAutoplay(Engine& engine, const Options& options) {
    if (!options.autoplay) return;
    // Captures the options by value, since the listener runs at later loads, when the caller's
    // object may be gone. Each load of the match scene gets a scripted player of its own.
    engine.scenes().sceneLoaded.add([options](Scene& scene) {
        addMenuPlayer(scene, options);
        if (scene.index() != kMatchScene) return;
        GameObject& player = scene.createObject("Scripted Player");
        if (options.novice)
            player.addComponent<NoviceAutoplay>();
        else
            player.addComponent<Autoplay>();
    });
}

}  // namespace kr
