#include "scenes/match/MatchFlow.h"

#include <string>

#include "content/Pictures.h"
#include "content/Teams.h"
#include "match/EndScreenController.h"
#include "match/GameManager.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Canvas.h"
#include "raid/TieBreakRaids.h"

#include <algorithm>
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchPause.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/PauseWhenAway.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr float kEndContent = 296;     // the end card's title, result and rows, from its top
constexpr float kHowWonRoom = 24;      // more of it under rules that say how a match was won
constexpr float kUnderTheBoard = 146;  // canvas units from the top: under the HUD
constexpr float kEndMargin = 8;        // the least between the card and the screen's edge

// The end screen's content: match totals by kind for both teams under
// their names, and the result.
// League's end screen says how the match was won, under the result.
float howWonRoom(Rules rules) {
    return rules == Rules::League ? kHowWonRoom : 0;
}

EndScreenController& buildEndScreenContent(Scene& scene, GameObject& endScreen, Score& scoreA,
                                           Score& scoreB, const std::string& nameA,
                                           const std::string& nameB, Rules rules) {
    GameObject* card = scene.find(endScreen.name() + " Card");
    GameObject& parent = card ? *card : endScreen;
    // Over the title, the rules the match was played under.
    ui::label(ui::object(scene, "End Rules", &parent, Anchor::Top, {0, 8}, {300, 22}),
              rules == Rules::League ? "LEAGUE RULES" : "CLASSIC RULES", 15, ui::kSoft);
    auto& end = endScreen.addComponent<EndScreenController>();
    end.teamA = scoreA;
    end.teamB = scoreB;
    end.results = {pictures::won(), pictures::lost(), pictures::draw()};
    end.nameA = nameA;
    end.nameB = nameB;
    // Title, result, the teams' names over their columns, four rows, and
    // room under them for the card's buttons, three rows of them.
    if (GameObject* title = scene.find(endScreen.name() + " Title"))
        title->getComponent<UiRect>()->place(Anchor::Top, {0, 30}, {480, 56});
    GameObject& result = ui::object(scene, "Result", &parent, Anchor::Top, {0, 94}, {300, 40});
    auto& resultImage = result.addComponent<Image>();
    resultImage.setColor(ui::kGold);
    resultImage.shape = Image::Shape::Rounded;
    resultImage.cornerRadius = 12;
    end.result = resultImage;
    // How it was won, between the result and the names, when the rules say.
    const float room = howWonRoom(rules);
    if (room > 0)
        end.howWon =
            ui::label(ui::object(scene, "End How Won", &parent, Anchor::Top, {0, 130}, {480, 20}),
                      "", 16, ui::kSoft);
    const float names = 146 + room;
    constexpr float kColumn = 160;  // each team's column, left and right of the row names
    ui::label(ui::object(scene, "End A Name", &parent, Anchor::Top, {-kColumn, names}, {220, 28}),
              nameA, 20, ui::kGold);
    ui::label(ui::object(scene, "End B Name", &parent, Anchor::Top, {kColumn, names}, {220, 28}),
              nameB, 20, ui::kGold);
    const char* rows[] = {"Total", "Raid", "Tackle", "All out"};
    Ref<Text>* a[] = {&end.totalScoreTA, &end.raidScoreTA, &end.tackleScoreTA, &end.allOutScoreTA};
    Ref<Text>* b[] = {&end.totalScoreTB, &end.raidScoreTB, &end.tackleScoreTB, &end.allOutScoreTB};
    for (int i = 0; i < 4; ++i) {
        const float y = names + 32 + 28.0f * static_cast<float>(i);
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
    return end;
}

}  // namespace

void buildMatchFlow(Scene& scene, MatchParts& parts) {
    MatchParts::Flow& flow = parts.flow;
    Score& scoreA = *parts.hud.scoreA;
    Score& scoreB = *parts.hud.scoreB;

    // Half time: both teams' scores are stored and the second half loads.
    GameObject& halfTime = ui::dimmedPanel(scene, kHalfTimePanel, "Half Time", kHalfTimeLine);
    auto& firstHalfData = halfTime.addComponent<SaveFirstHalfData>();
    firstHalfData.teamA = scoreA;
    firstHalfData.teamB = scoreB;
    flow.firstHalfData = firstHalfData;
    flow.secondHalf = ui::panelButton(scene, halfTime, kHalfTimeNextButton, "Second Half");

    // Full time with the scores level, when a tie-break is due: on to it,
    // the match so far stored (SaveMatchForTieBreak).
    GameObject& tieBreakPanel = ui::dimmedPanel(scene, kTieBreakPanel, "Full Time", kTieBreakLine);
    flow.tieBreak = ui::panelButton(scene, tieBreakPanel, kTieBreakButton, "Tie-break");

    // The end: both halves added up, and the way on. Its card stands under
    // the scoreboard, whose numbers and half it leaves in view (on a screen
    // too small for that, in the middle), with room for a third row of
    // buttons above the two.
    // Reckoned in the safe area, where the board stands.
    const float height = kEndContent + howWonRoom(parts.setUp.rules) + ui::gridRowTop(scene, 2);
    const CanvasSpace canvas = CanvasSpace::forScreen(scene.services().screen(), scene.layoutWidth);
    const float safeHeight = canvas.safe.height;
    const float top = kUnderTheBoard + height + kEndMargin <= safeHeight
                          ? kUnderTheBoard
                          : std::max(kEndMargin, (safeHeight - height) / 2);
    GameObject& endScreen =
        ui::dimmedPanel(scene, kEndScreen, "Full Time", nullptr, {600, height},
                        {0, canvas.safe.y + top + height / 2 - canvas.height / 2});
    flow.end = buildEndScreenContent(scene, endScreen, scoreA, scoreB, parts.setUp.teamA->name,
                                     parts.setUp.teamB->name, parts.setUp.rules);
    flow.nextMatch = ui::gridButton(scene, endScreen, kNextMatchButton, "Next match", 0, 1);
    flow.playAgain = ui::gridButton(scene, endScreen, kPlayAgainButton, "Play again", 1, 1);
    flow.home = ui::gridButton(scene, endScreen, kHomeButton, "Home", 0, 0);
    flow.quit = ui::gridButton(scene, endScreen, kQuitButton, "Quit", 1, 0);

    buildPausePanel(scene, parts);

    GameManager& manager = scene.createObject("Game Manager").addComponent<GameManager>();
    manager.playerSelection = parts.stage.turnsObject;
    manager.gamePlayers = parts.stage.gamePlayers;
    manager.firstHalfUI = halfTime;
    manager.endScreen = endScreen;
    manager.tieBreakUI = tieBreakPanel;
    manager.timer = parts.hud.clock;
    manager.halfTitle = parts.hud.halfTitle;
    manager.firstHalfDataSave = firstHalfData;
    flow.manager = manager;
    auto& tieBreak = manager.gameObject().addComponent<TieBreakRaids>();
    tieBreak.playing = parts.setUp.tieBreak;
    tieBreak.raidsFirst = parts.setUp.raidsFirst;
    tieBreak.halfTitle = parts.hud.halfTitle;
    tieBreak.raidsLeft = parts.hud.raidsLeft;
    flow.tieBreakRaids = tieBreak;
    auto& away = manager.gameObject().addComponent<PauseWhenAway>();
    away.manager = manager;
    away.pause = parts.hud.pause;
}

}  // namespace kr
