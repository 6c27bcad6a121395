#pragma once

// The real menu scene played the way a person plays it: taps at the
// controls' places on the 1280 x 720 screen, through the window's input
// into the UI.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/Teams.h"
#include "platform/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/menu/MenuScene.h"
#include "setup/SelectTeam.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {

class MenuSceneFixture : public MatchFixture {
protected:
    ScriptedInput player{engine};

    // The menu as it opens, on its start video.
    void openMenu(float halfLength = 300) {
        if (!registered_) registerScenes(halfLength);
        registered_ = true;
        engine.scenes().loadNow(kMenuScene);
        frames(1);
    }
    // The menu at its teams page: the start video skipped, as a player does.
    void loadMenu(float halfLength = 300) {
        openMenu(halfLength);
        tap(menu::kStartVideoSkip);
    }
    bool shows(const std::string& name) { return object(name.c_str()).activeInHierarchy(); }
    Button& button(const std::string& name) {
        Button* b = object(name.c_str()).getComponent<Button>();
        if (!b) throw std::runtime_error("no button " + name);
        return *b;
    }
    // In the units a finger's position comes in (the default canvas's),
    // whatever width the menu is laid out in.
    Vector2 centreOf(const std::string& name) {
        const CanvasSpace own =
            CanvasSpace::forScreen(engine.screen(), engine.scene()->layoutWidth);
        const Vector2 centre = object(name.c_str()).getComponent<UiRect>()->rectIn(own).center();
        return CanvasSpace::forScreen(engine.screen()).toCanvas(own.toPixels(centre));
    }
    // A finger on the middle of the control, down and up.
    void tap(const std::string& name) { player.tap(centreOf(name)).idle(1).runAll(); }
    void tapTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) tap(name);
    }
    SelectTeam& picker(const char* name) { return *object(name).getComponent<SelectTeam>(); }
    std::string pictureOn(const std::string& name) {
        return object(name.c_str()).getComponent<Image>()->sprite().name;
    }
    std::string textOf(const std::string& name) {
        return object(name.c_str()).getComponent<Text>()->text();
    }
    std::string line(const char* page) { return textOf(std::string(page) + " Line"); }

    // Teams 3 and 5, stepped the way the pickers allow: team A's list
    // leaves out team B's 0, team B's then leaves out team A's 3.
    void pickTeamsThreeAndFive() {
        tapTimes(menu::kTeamANext, 2);
        tapTimes(menu::kTeamBNext, 4);
        ASSERT_EQ(picker(menu::kTeamAPicker).finalTeamIndex, 3);
        ASSERT_EQ(picker(menu::kTeamBPicker).finalTeamIndex, 5);
    }
    void addPlayers(const std::vector<int>& players) {
        for (int p : players) tap(menu::kAddPrefix + std::to_string(p));
    }
    std::vector<std::string> slotPictures() {
        std::vector<std::string> names;
        for (int slot = 0; slot < 7; ++slot)
            names.push_back(pictureOn(menu::kSlotPrefix + std::to_string(slot)));
        return names;
    }
    // The slots as they show these players of `team`, then empty ones.
    static std::vector<std::string> slotsOf(int team, const std::vector<int>& players) {
        std::vector<std::string> names;
        for (int p : players) names.push_back(teamAt(team).smallProfileSprite(p));
        while (names.size() < 7) names.emplace_back("Small Profile");
        return names;
    }
    // Teams 3 and 5, the squad 4, 0, 6, 1, 2, 5, 3, and on to the toss. A
    // menu back from a match with them already shows both.
    void upToTheToss() {
        if (picker(menu::kTeamAPicker).finalTeamIndex != 3 ||
            picker(menu::kTeamBPicker).finalTeamIndex != 5)
            pickTeamsThreeAndFive();
        tap(menu::kToSquad);
        if (!shows(menu::kSquadDone))
            addPlayers(std::vector<int>(kSquadOfThree.begin(), kSquadOfThree.end()));
        tap(menu::kSquadDone);
        ASSERT_TRUE(shows(menu::kTossPage));
    }
    static constexpr std::array<int, 7> kSquadOfThree = {4, 0, 6, 1, 2, 5, 3};

private:
    bool registered_ = false;
};

}  // namespace kr::test
