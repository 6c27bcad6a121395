// A set-up left half made: the game goes out of sight on the squad page
// and is ended there without its quit steps (a phone freeing memory), with
// its settings in a real file; the next run's menu opens on the player's
// teams and squad.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "content/Teams.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/ScriptedInput.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/time/StepClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "setup/FinalSquad.h"
#include "setup/SelectTeam.h"
#include "tests/app/ScriptedFrontEnd.h"
#include "tests/platform/store/SettingsFileFixture.h"

namespace kr::test {
namespace {

// One run of the game on the settings file, in its menu's teams page.
struct GameRun {
    explicit GameRun(const std::filesystem::path& dir) : engine(onFile(dir)) {
        registerGameScenes(engine->scenes(), MatchSettings{});
        engine->scenes().loadNow(kMenuScene);
        engine->frame(StepClock::kStep);
        tap(menu::kStartVideoSkip);
    }
    static std::unique_ptr<Engine> onFile(const std::filesystem::path& dir) {
        EngineOptions options;
        options.echoLog = false;
        options.settingsBackend = std::make_unique<FileSettingsBackend>(dir);
        return std::make_unique<Engine>(std::move(options));
    }

    GameObject& object(const std::string& name) {
        GameObject* o = engine->scene()->find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // A finger on the middle of the control, in the default canvas's units.
    void tap(const std::string& name) {
        const Scene& scene = *engine->scene();
        const CanvasSpace own = CanvasSpace::forScreen(engine->screen(), scene.layoutWidth);
        const Vector2 centre = object(name).getComponent<UiRect>()->rectIn(own).center();
        player.tap(CanvasSpace::forScreen(engine->screen()).toCanvas(own.toPixels(centre)))
            .idle(1)
            .runAll();
    }
    int picked(const char* picker) {
        return object(picker).getComponent<SelectTeam>()->finalTeamIndex;
    }
    std::vector<std::string> slots() {
        std::vector<std::string> names;
        for (int slot = 0; slot < 7; ++slot)
            names.push_back(object(menu::kSlotPrefix + std::to_string(slot))
                                .getComponent<Image>()
                                ->sprite()
                                .name);
        return names;
    }

    std::unique_ptr<Engine> engine;
    ScriptedInput player{*engine};
};

class SetUpLeftTest : public SettingsFileTest {};

TEST_F(SetUpLeftTest, AGameEndedOutOfSightMidSetUpOpensOnThePlayersTeamsAndSquad) {
    GameRun first(dir_);
    for (int i = 0; i < 2; ++i) first.tap(menu::kTeamANext);
    for (int i = 0; i < 4; ++i) first.tap(menu::kTeamBNext);
    ASSERT_EQ(first.picked(menu::kTeamAPicker), 3);
    ASSERT_EQ(first.picked(menu::kTeamBPicker), 5);
    first.tap(menu::kToSquad);
    for (int p : {4, 0, 6}) first.tap(menu::kAddPrefix + std::to_string(p));
    // Out of sight, and never back: the first run is not ended while the
    // second opens, as a program killed runs no quit steps.
    ScriptedFrontEnd screen;
    FrameLoop loop(screen);
    Play play(*first.engine);
    screen.next.push_back([](FrontEndInput& into) { into.wentAway = true; });
    loop.frame(play, 0);

    GameRun second(dir_);
    EXPECT_EQ(second.picked(menu::kTeamAPicker), 3) << "his team, not the first pair";
    EXPECT_EQ(second.picked(menu::kTeamBPicker), 5);
    second.tap(menu::kToSquad);
    const Team& team = teamAt(3);
    const std::vector<std::string> three = {team.smallProfileSprite(4),
                                            team.smallProfileSprite(0),
                                            team.smallProfileSprite(6),
                                            "Small Profile",
                                            "Small Profile",
                                            "Small Profile",
                                            "Small Profile"};
    EXPECT_EQ(second.slots(), three) << "the three he had picked, the rest to pick";
    EXPECT_EQ(FinalSquad::INDEX, 3);
}

}  // namespace
}  // namespace kr::test
