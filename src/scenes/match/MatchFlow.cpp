#include "scenes/match/MatchFlow.h"

#include <string>

#include "content/Pictures.h"
#include "content/Teams.h"
#include "match/EndScreenController.h"
#include "match/GameManager.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"
#include "scenes/behaviours/PauseWhenAway.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchScene.h"

namespace kr {

namespace {

using ui::Anchor;

// The end screen's content: match totals by kind for both teams under
// their names, and the result.
void buildEndScreenContent(Scene& scene, GameObject& endScreen, Score& scoreA, Score& scoreB,
                           const std::string& nameA, const std::string& nameB) {
    GameObject* card = scene.find(endScreen.name() + " Card");
    GameObject& parent = card ? *card : endScreen;
    auto& end = endScreen.addComponent<EndScreenController>();
    end.teamA = scoreA;
    end.teamB = scoreB;
    end.results = {pictures::won(), pictures::lost(), pictures::draw()};
    // Title, result, the teams' names over their columns, four rows, and
    // room under them for the card's buttons.
    if (GameObject* title = scene.find(endScreen.name() + " Title"))
        title->getComponent<UiRect>()->place(Anchor::Top, {0, 34}, {480, 60});
    GameObject& result = ui::object(scene, "Result", &parent, Anchor::Top, {0, 104}, {300, 40});
    auto& resultImage = result.addComponent<Image>();
    resultImage.setColor(ui::kGold);
    resultImage.shape = Image::Shape::Rounded;
    resultImage.cornerRadius = 12;
    end.result = resultImage;
    constexpr float kColumn = 160;  // each team's column, left and right of the row names
    ui::label(ui::object(scene, "End A Name", &parent, Anchor::Top, {-kColumn, 160}, {220, 28}),
              nameA, 20, ui::kGold);
    ui::label(ui::object(scene, "End B Name", &parent, Anchor::Top, {kColumn, 160}, {220, 28}),
              nameB, 20, ui::kGold);
    const char* rows[] = {"Total", "Raid", "Tackle", "All out"};
    Ref<Text>* a[] = {&end.totalScoreTA, &end.raidScoreTA, &end.tackleScoreTA, &end.allOutScoreTA};
    Ref<Text>* b[] = {&end.totalScoreTB, &end.raidScoreTB, &end.tackleScoreTB, &end.allOutScoreTB};
    for (int i = 0; i < 4; ++i) {
        const float y = 196 + 30.0f * static_cast<float>(i);
        const std::string row = rows[i];
        ui::label(ui::object(scene, "End " + row, &parent, Anchor::Top, {0, y}, {160, 24}), row, 18,
                  ui::kSoft);
        const float size = i == 0 ? 24.0f : 20.0f;  // the total stands out
        *a[i] = ui::label(
            ui::object(scene, "End A " + row, &parent, Anchor::Top, {-kColumn, y}, {80, 26}), "0",
            size);
        *b[i] = ui::label(
            ui::object(scene, "End B " + row, &parent, Anchor::Top, {kColumn, y}, {80, 26}), "0",
            size);
    }
}

}  // namespace

void buildMatchFlow(Scene& scene, MatchParts& parts) {
    MatchParts::Flow& flow = parts.flow;
    Score& scoreA = *parts.hud.scoreA;
    Score& scoreB = *parts.hud.scoreB;

    // Half time: both teams' scores are stored and the second half loads.
    GameObject& halfTime =
        ui::dimmedPanel(scene, kHalfTimePanel, "Half Time", "Both teams change ends");
    auto& firstHalfData = halfTime.addComponent<SaveFirstHalfData>();
    firstHalfData.teamA = scoreA;
    firstHalfData.teamB = scoreB;
    flow.firstHalfData = firstHalfData;
    flow.secondHalf = ui::panelButton(scene, halfTime, kHalfTimeNextButton, "Second Half");

    // The end: both halves added up, and the way on.
    GameObject& endScreen = ui::dimmedPanel(scene, kEndScreen, "Full Time", nullptr, {560, 500});
    buildEndScreenContent(scene, endScreen, scoreA, scoreB, parts.setUp.teamA->name,
                          parts.setUp.teamB->name);
    flow.nextMatch =
        ui::panelButton(scene, endScreen, kNextMatchButton, "Next match", -134, 250, 96);
    flow.playAgain =
        ui::panelButton(scene, endScreen, kPlayAgainButton, "Play again", 134, 250, 96);
    flow.home = ui::panelButton(scene, endScreen, kHomeButton, "Home", -134, 250, 24);
    flow.quit = ui::panelButton(scene, endScreen, kQuitButton, "Quit", 134, 250, 24);

    GameObject& pausePanel =
        ui::dimmedPanel(scene, kPausePanel, "Paused", "The match clock is stopped");
    flow.pausePanel = pausePanel;
    flow.resume = ui::panelButton(scene, pausePanel, kResumeButton, "Resume", -134, 250);

    GameManager& manager = scene.createObject("Game Manager").addComponent<GameManager>();
    manager.playerSelection = parts.stage.turnsObject;
    manager.gamePlayers = parts.stage.gamePlayers;
    manager.firstHalfUI = halfTime;
    manager.endScreen = endScreen;
    manager.timer = parts.hud.clock;
    manager.halfTitle = parts.hud.halfTitle;
    manager.firstHalfDataSave = firstHalfData;
    flow.manager = manager;
    auto& away = manager.gameObject().addComponent<PauseWhenAway>();
    away.manager = manager;
    away.pause = parts.hud.pause;
}

}  // namespace kr
