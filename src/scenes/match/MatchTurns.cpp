#include "scenes/match/MatchTurns.h"

#include <memory>
#include <string>

#include "content/CharacterAnimations.h"
#include "content/Clips.h"
#include "content/Pictures.h"
#include "content/Teams.h"
#include "match/EndScreenController.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/animation/Animator.h"
#include "platform/media/RenderTexture.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VideoSurface.h"
#include "raid/RaidSelection.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamLable.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchCourt.h"
#include "scenes/match/MatchRosters.h"

namespace kr {

namespace {

using ui::Anchor;

void screenTitle(Scene& scene, GameObject& screen, const std::string& name,
                 const std::string& title) {
    GameObject& banner = ui::object(scene, name, &screen, Anchor::Top, {0, 150}, {560, 48});
    ui::panel(banner, ui::kBoard, ui::kBoardBottom, 14);
    ui::label(banner, title, 24);
}

// Seven icons under a team's side of the scoreboard: in play, then out.
PlayerInScore& buildTally(Scene& scene, const std::string& name, float x, GameManager& manager) {
    GameObject& row = ui::object(scene, name, nullptr, Anchor::Top, {x, 96}, {150, 18});
    auto& tally = row.addComponent<PlayerInScore>();
    tally.playerMode = {pictures::inPlayIcon(), pictures::outIcon()};
    tally.gameManager = manager;
    for (int i = 0; i < 7; ++i) {
        GameObject& icon = ui::object(scene, name + " " + std::to_string(i + 1), &row, Anchor::Left,
                                      {9 + 22.0f * static_cast<float>(i), 0}, {16, 16});
        auto& image = icon.addComponent<Image>();
        image.shape = Image::Shape::Ellipse;
        image.setColor({0.35f, 0.85f, 0.45f, 1});
        tally.players.push_back(image);
    }
    return tally;
}

GameObject& buildUmpire(Scene& scene) {
    GameObject& umpire = scene.createObject("Umpire");
    umpire.transform().setPosition({5.7f, 0, -0.3f});
    TeamLook look{{0.1f, 0.1f, 0.12f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0, 0, 0, 0, 0, 0, 0}};
    GameObject& figure = buildFigure(scene, umpire, "Umpire Figure", "Untagged", look, 0, true);
    figure.transform().setLocalEulerAngles({0, -90, 0});
    figure.addComponent<Animator>(animations::umpire());
    umpire.setActive(false);
    return umpire;
}

// A full-screen video with its player, or a card-sized pop-up.
VideoPlayer& buildVideo(Scene& scene, GameObject& parent, const std::string& name, Vector2 size) {
    GameObject& screen = ui::object(scene, name, &parent, Anchor::Center, {0, -20}, size);
    auto& player = screen.addComponent<VideoPlayer>();
    player.targetTexture = std::make_shared<RenderTexture>(name);
    screen.addComponent<VideoSurface>(player.targetTexture);
    return player;
}

}  // namespace

MatchTurns buildTurns(Scene& scene, GameObject& turnsObject, GetPlayerPrefData& prefs,
                      MatchRosters& rosters, GameObject& gamePlayers, Timer& clock,
                      GameManager& manager, Score& scoreA, Score& scoreB) {
    PlayerInScore& tallyA = buildTally(scene, "Team A Tally", -200, manager);
    PlayerInScore& tallyB = buildTally(scene, "Team B Tally", 200, manager);

    screenTitle(scene, rosters.raidChoice, "Raid Choice Title", "Tap a player to raid");
    Button& goRaid = ui::button(scene, "Go Raid", &rosters.raidChoice, Anchor::Bottom, {0, -60},
                                {300, 64}, "Raid!");
    screenTitle(scene, rosters.defenceScreen, "Defence Screen Title", "The computer's raider");
    Button& goDefend = ui::button(scene, "Go Defend", &rosters.defenceScreen, Anchor::Bottom,
                                  {0, -60}, {300, 64}, "Defend!");
    auto& labels = scene.createObject("Team Labels").addComponent<TeamLable>();
    labels.playerData = prefs;
    for (const Team& team : teams()) labels.teamNames.push_back(pictures::teamName(team));
    for (GameObject* screen : {&rosters.raidChoice, &rosters.defenceScreen}) {
        const std::string s = screen->name();
        GameObject& a =
            ui::object(scene, s + " Team A Name", screen, Anchor::TopLeft, {130, 200}, {220, 36});
        GameObject& b =
            ui::object(scene, s + " Team B Name", screen, Anchor::TopRight, {-130, 200}, {220, 36});
        labels.teamA.push_back(a.addComponent<Image>());
        labels.teamB.push_back(b.addComponent<Image>());
        labels.teamA.back()->setColor(ui::kBoard);
        labels.teamB.back()->setColor(ui::kBoard);
    }

    GameObject& umpire = buildUmpire(scene);
    GameObject& raiderUI = scene.createObject("Raid Display");
    // A turn's play objects stand on the court: a half's end takes them off with it.
    GameObject& playerRaid = scene.createObject("Player Raid", &gamePlayers);
    GameObject& playerDefend = scene.createObject("Player Defence", &gamePlayers);
    for (GameObject* o : {&raiderUI, &playerRaid, &playerDefend}) o->setActive(false);

    GameObject& celebration = scene.createObject("Celebration");
    celebration.addComponent<UiRect>().stretch();
    buildVideo(scene, celebration, "Celebration Video", {900, 420});
    GameObject& skipObject = ui::object(scene, "Skip Celebration", &celebration,
                                        Anchor::BottomRight, {-120, -60}, {180, 56});
    ui::panel(skipObject, ui::kBoard, ui::kBoardBottom, 28);
    ui::label(skipObject, "Skip >>", 22);
    Button& skip = skipObject.addComponent<Button>();
    celebration.setActive(false);
    GameObject& popUp = scene.createObject("Pop Up");
    popUp.addComponent<UiRect>().stretch();
    VideoPlayer& popUpPlayer = buildVideo(scene, popUp, "Pop Up Video", {640, 300});
    popUpPlayer.playOnAwake = true;
    popUp.setActive(false);

    auto& turns = turnsObject.addComponent<PlayerSelection>();
    turns.getPlayerData = prefs;
    turns.raider = rosters.raidChoice;
    turns.defend = rosters.defenceScreen;
    turns.raiderUI = raiderUI;
    turns.playerRaid = playerRaid;
    turns.playerDefend = playerDefend;
    turns.gamePlayers = gamePlayers;
    turns.umpire = umpire;
    turns.setOppositeRaider = rosters.opposite;
    turns.celebrationObject = celebration;
    turns.mainTimer = clock;
    turns.playerInScoreA = tallyA;
    turns.playerInScoreB = tallyB;
    turns.gameManager = manager;
    turns.scoreTeamA = scoreA;
    turns.scoreTeamB = scoreB;
    turns.videoPlayerPopups = popUpPlayer;
    turns.goButtons = {goRaid.gameObject(), goDefend.gameObject()};
    for (const Team& team : teams()) turns.replay.push_back({clips::celebrations(team)});
    auto& popUps = turnsObject.addComponent<PopUps>();
    popUps.playerSelection = turns;
    return {turns,      popUps,       tallyA, tallyB,   umpire, raiderUI,
            playerRaid, playerDefend, goRaid, goDefend, skip};
}

EndScreenController& buildEndScreenContent(Scene& scene, GameObject& endScreen, Score& scoreA,
                                           Score& scoreB, const std::string& nameA,
                                           const std::string& nameB) {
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
    return end;
}

}  // namespace kr
