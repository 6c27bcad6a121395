#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/Options.h"

namespace kr {

class Engine;
class Scene;
class SettingsBackend;

// The game's name for where it keeps its data: its folder among the user's
// data folders, and the start of its keys in a page's storage.
inline constexpr std::string_view kDataFolder = "kabaddi-raid";

// Where the game keeps its settings and replays: --data-dir, else the
// user's data folder for the game.
std::filesystem::path dataDirectory(const Options& options);

// The engine with the game's scenes and the settings file in the data
// directory.
std::unique_ptr<Engine> makeGameEngine(const Options& options);
// The same with the settings kept elsewhere (the browser's storage).
std::unique_ptr<Engine> makeGameEngine(const Options& options,
                                       std::unique_ptr<SettingsBackend> settings);

// Opens the game where a player meets it, with the sound and the vibration
// as he left them: the intro, which hands over to the menu, which writes
// the set-up.
void openGame(Engine& engine);

// The menu's scripted player, on the menu scene: it picks the teams of
// --team-a and --team-b (or two drawn from the seed), a squad and the toss.
void addMenuPlayer(Scene& scene, const Options& options);
// With --autoplay, scripted players play the game as it shows: the menu's,
// then the match's on each match scene.
void addAutoplay(Engine& engine, const Options& options);

}  // namespace kr
