/*
 * Builds the objects the turns of a half are played with and records them in `parts.turns`. Small
 * helpers each make one piece (a title, a tally, the umpire, a video, the outcome card), and
 * buildTurns joins them by handing references to the sequencer, the aftermath, the raid book and
 * the play clock. Those share one match clock and one pair of scores. The buttons made here have
 * no click action yet: wireMatch adds it, and reads `parts.turns` without checks, so it must run
 * afterwards.
 */
#include "scenes/match/MatchTurns.h"

#include <memory>
#include <string>

#include "content/CharacterAnimations.h"
#include "content/Clips.h"
#include "content/MovePoses.h"
#include "content/Pictures.h"
#include "content/RuleNumbers.h"
#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/animation/Animator.h"
#include "platform/media/RenderTexture.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VideoSurface.h"
#include "presentation/UmpireController.h"
#include "raid/RaidBook.h"
#include "raid/RaidSelection.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamLable.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchFigures.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/ClipPose.h"
#include "scenes/match/behaviours/PlayClock.h"
#include "scenes/match/behaviours/RaidAftermath.h"
#include "scenes/match/behaviours/RaidRecorder.h"

namespace kr {

namespace {

using ui::Anchor;

// The banner is a child of its screen, so it comes and goes with the screen and needs no switching
// of its own.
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
    for (int i = 0; i < rules::kSquad; ++i) {
        // Centres step by 22, giving offsets 9, 31, 53 and so on to 141 for the seventh icon. With
        // icons 16 wide that leaves gaps of 6, and the seven take 6 * 22 + 16 = 148 of the row's
        // 150, so a larger squad or icon needs a wider row.
        GameObject& icon = ui::object(scene, name + " " + std::to_string(i + 1), &row, Anchor::Left,
                                      {9 + 22.0f * static_cast<float>(i), 0}, {16, 16});
        auto& image = icon.addComponent<Image>();
        image.shape = Image::Shape::Ellipse;
        image.setColor({0.35f, 0.85f, 0.45f, 1});
        // Pushed from left to right, so `players[i]` is the icon named with i + 1.
        tally.players.push_back(image);
    }
    return tally;
}

// The umpire at the centre line, facing the camera: his right arm points
// at the board's left number (team A's), his left at the right one. The
// sequencer's signal sets his trigger, so his own showing signals nothing
// (trigger 0); with the arm up, the signal refreshes that team's number
// (the sides crossed: the right signal refreshes `left`).
GameObject& buildUmpire(Scene& scene, const MatchParts::Hud& hud) {
    GameObject& umpire = scene.createObject("Umpire");
    umpire.transform().setPosition({6.3f, 0, -1.0f});  // clear of the outcome card
    TeamLook look{{0.1f, 0.1f, 0.12f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0, 0, 0, 0, 0, 0, 0}};
    GameObject& figure = buildFigure(scene, umpire, "Umpire Figure", "Untagged", look, 0, true);
    // Only the figure is turned. The outer object keeps the place on court, which cutToTheUmpire
    // reads to frame its shot.
    figure.transform().setLocalEulerAngles({0, 180, 0});
    // The number is found by the name of the figure with " Number" after it, so renaming the
    // figure above means changing this too, or his number stays visible.
    if (GameObject* number = scene.find("Umpire Figure Number"))
        number->getComponent<WorldText>()->setEnabled(false);  // an umpire wears none
    figure.addComponent<Animator>(animations::umpire());
    addClipPose(figure, poses::umpirePoses());
    auto& signals = figure.addComponent<UmpireController>();
    signals.left = hud.scoreA;
    signals.right = hud.scoreB;
    signals.trigger = 0;
    umpire.setActive(false);
    return umpire;
}

// A full-screen video with its player, or a card-sized pop-up.
VideoPlayer& buildVideo(Scene& scene, GameObject& parent, const std::string& name, Vector2 size) {
    GameObject& screen = ui::object(scene, name, &parent, Anchor::Center, {0, -20}, size);
    auto& player = screen.addComponent<VideoPlayer>();
    // The player draws into this texture and the surface shows the same one. It has to be set
    // before the surface is made, which is given whatever the player holds at that moment.
    player.targetTexture = std::make_shared<RenderTexture>(name);
    screen.addComponent<VideoSurface>(player.targetTexture);
    return player;
}

// Adds one line of text to the card, 600 of its 640 wide. It starts empty, and the reference
// returned is what buildCard gives the aftermath to write through.
Text& cardLine(Scene& scene, GameObject& card, const char* name, float y, float height, float size,
               Color color) {
    GameObject& line = ui::object(scene, name, &card, Anchor::Top, {0, y}, {600, height});
    return ui::label(line, "", size, color);
}

// Builds the card hidden and hands its three text lines to `aftermath`; the caller still has to
// set `aftermath.card`.
GameObject& buildCard(Scene& scene, RaidAftermath& aftermath) {
    GameObject& card =
        ui::object(scene, "Raid Outcome", nullptr, Anchor::Center, {0, -30}, {640, 176});
    ui::panel(card, ui::kBoard, ui::kBoardBottom, 18);
    GameObject& stripe =
        ui::object(scene, "Raid Outcome Stripe", &card, Anchor::Top, {0, 3}, {640, 6});
    stripe.addComponent<Image>().setColor(ui::kGold);
    // Each line's offset is the one above plus that line's height: 50 + 52 = 102, then 102 + 40 =
    // 142. Making a line taller means moving those below it down as much.
    aftermath.headline = cardLine(scene, card, "Raid Outcome Headline", 50, 52, 36, ui::kGold);
    aftermath.points = cardLine(scene, card, "Raid Outcome Points", 102, 40, 28, Color::white());
    aftermath.detail = cardLine(scene, card, "Raid Outcome Detail", 142, 30, 20, ui::kSoft);
    // Hidden before wireMatch starts listening to the card. From then on each showing sounds a
    // roar or a groan, and each hiding cuts the camera away from the umpire.
    card.setActive(false);
    return card;
}

}  // namespace

// Expects the set-up, rosters, stage, game manager, scoreboard and tuning in `parts` to be filled
// already, as it follows their references straight away.
void buildTurns(Scene& scene, MatchParts& parts) {
    GetPlayerPrefData& prefs = *parts.setUp.prefs;
    MatchParts::Rosters& rosters = parts.rosters;
    GameObject& raidChoice = *rosters.raidChoice;
    GameObject& defenceScreen = *rosters.defenceScreen;
    GameObject& gamePlayers = *parts.stage.gamePlayers;
    GameObject& turnsObject = *parts.stage.turnsObject;
    GameManager& manager = *parts.flow.manager;
    MatchParts::Turns& t = parts.turns;
    PlayerInScore& tallyA = buildTally(scene, "Team A Tally", -200, manager);
    PlayerInScore& tallyB = buildTally(scene, "Team B Tally", 200, manager);
    t.tallyA = tallyA;
    t.tallyB = tallyB;

    screenTitle(scene, raidChoice, "Raid Choice Title", "Tap a player to raid");
    t.goRaid =
        ui::button(scene, "Go Raid", &raidChoice, Anchor::Bottom, {0, -60}, {300, 64}, "Raid!");
    screenTitle(scene, defenceScreen, "Defence Screen Title", "The computer's raider");
    t.goDefend = ui::button(scene, "Go Defend", &defenceScreen, Anchor::Bottom, {0, -60}, {300, 64},
                            "Defend!");
    auto& labels = scene.createObject("Team Labels").addComponent<TeamLable>();
    labels.playerData = prefs;
    // Names go in by the order of `teams()`, as the sequencer's `replay` clips do below, so an
    // index means the same team in both lists.
    for (const Team& team : teams()) labels.teamNames.push_back(pictures::teamName(team));
    for (GameObject* screen : {&raidChoice, &defenceScreen}) {
        // The screen's name goes in front so that the labels of the two screens have different
        // names. In both label lists the raid choice comes first and the defence screen second.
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

    GameObject& umpire = buildUmpire(scene, parts.hud);
    // Unlike the two play objects below, this one is not under `gamePlayers`, so the half's end
    // has to switch it off by itself, as wireMatch does.
    GameObject& raiderUI = scene.createObject("Raid Display");
    // A turn's play objects stand on the court: a half's end takes them off with it.
    GameObject& playerRaid = scene.createObject("Player Raid", &gamePlayers);
    GameObject& playerDefend = scene.createObject("Player Defence", &gamePlayers);
    for (GameObject* o : {&raiderUI, &playerRaid, &playerDefend}) o->setActive(false);

    // The video and the Skip control are children of this one object, so switching it shows or
    // hides both. The wiring also listens to it for the crowd's cheers and the veil.
    GameObject& celebration = scene.createObject("Celebration");
    celebration.addComponent<UiRect>().stretch();
    buildVideo(scene, celebration, "Celebration Video", {900, 420});
    GameObject& skipObject = ui::object(scene, "Skip Celebration", &celebration,
                                        Anchor::BottomRight, {-120, -60}, {180, 56});
    skipObject.getComponent<UiRect>()->minimumPoints = ui::kFingerPoints;
    ui::panel(skipObject, ui::kBoard, ui::kBoardBottom, 28);
    ui::label(skipObject, "Skip >>", 22);
    t.skip = skipObject.addComponent<Button>();
    celebration.setActive(false);
    GameObject& popUp = scene.createObject("Pop Up");
    popUp.addComponent<UiRect>().stretch();
    // The player must stay a direct child of the pop-up's panel: the wiring finds the panel as
    // this player's parent, to dim the screen behind it and to close it at a half's end.
    VideoPlayer& popUpPlayer = buildVideo(scene, popUp, "Pop Up Video", {640, 300});
    popUpPlayer.playOnAwake = true;
    popUp.setActive(false);

    // The sequencer, the pop-ups and the aftermath all sit on `turnsObject`, so switching that off
    // at a half's end takes the three out together.
    auto& turns = turnsObject.addComponent<PlayerSelection>();
    turns.getPlayerData = prefs;
    turns.raider = raidChoice;
    turns.defend = defenceScreen;
    turns.raiderUI = raiderUI;
    turns.playerRaid = playerRaid;
    turns.playerDefend = playerDefend;
    turns.gamePlayers = gamePlayers;
    turns.umpire = umpire;
    turns.celebrationObject = celebration;
    turns.mainTimer = parts.hud.clock;
    turns.playerInScoreA = tallyA;
    turns.playerInScoreB = tallyB;
    turns.gameManager = manager;
    turns.scoreTeamA = parts.hud.scoreA;
    turns.scoreTeamB = parts.hud.scoreB;
    turns.videoPlayerPopups = popUpPlayer;
    // Filled before the play clock is made below, which takes this same list as the controls on
    // offer.
    turns.goButtons = {t.goRaid->gameObject(), t.goDefend->gameObject()};
    turns.rules = parts.setUp.rules;
    for (const Team& team : teams()) turns.replay.push_back({clips::celebrations(team)});
    auto& popUps = turnsObject.addComponent<PopUps>();
    popUps.playerSelection = turns;
    t.sequencer = turns;
    t.umpire = umpire;
    t.raiderUI = raiderUI;
    t.playerRaid = playerRaid;
    t.playerDefend = playerDefend;

    // Beside the sequencer, each raid's end is told on a card, then
    // celebrated.
    auto& aftermath = turnsObject.addComponent<RaidAftermath>();
    aftermath.turns = turns;
    aftermath.popUps = popUps;
    aftermath.cardTime = parts.tuning.outcomeCardSeconds;
    // buildCard sets the aftermath's text lines, and the next line its card, so both are in place
    // before wireMatch looks the card up through the aftermath.
    GameObject& card = buildCard(scene, aftermath);
    aftermath.card = card;
    t.aftermath = aftermath;
    // The button is on the card itself, so a tap on the card is what moves on; wireMatch ties it
    // to SkipCard.
    t.outcomeCard = card.addComponent<Button>();

    // Each raid's players, noted as it goes, for its replay before the celebration.
    t.recorder = scene.createObject("Raid Recorder").addComponent<RaidRecorder>();

    // Each raid's record, which both raiders fill in as they go.
    auto& book = scene.createObject("Raid Book").addComponent<RaidBook>();
    // The same clock, scores and rules as the sequencer has, so a raid's record and the turns go
    // by the same time, points and rules.
    book.matchClock = parts.hud.clock;
    book.scoreA = parts.hud.scoreA;
    book.scoreB = parts.hud.scoreB;
    book.rules = parts.setUp.rules;
    t.book = book;

    // The match clock counts the turns' picking and play, not the card and
    // celebrations between them.
    auto& clock = scene.createObject("Play Clock").addComponent<PlayClock>();
    clock.clock = parts.hud.clock;
    clock.manager = manager;
    clock.offered = turns.goButtons;
    clock.played = {playerRaid, playerDefend};
}

}  // namespace kr
