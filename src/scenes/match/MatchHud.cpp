/*
 * Lays out what the player reads and taps during a match, and leaves references to it in
 * MatchParts::Hud, from which the match flow and the screen layout take them. buildHud works from
 * the set-up's teams and the settings' lengths, and builds the scoreboard before the match totals,
 * which hang on its score keepers. The match clock, the half's title and the raid clock take their
 * offsets from the board's constants, so they move with it; the pause button and the joystick have
 * offsets of their own.
 */
#include "scenes/match/MatchHud.h"

#include "content/SettingsKeys.h"
#include "content/Teams.h"
#include "match/RaidTimer.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/MatchTotal.h"
#include "scenes/match/behaviours/RaidSeconds.h"

namespace kr {

namespace {

using Anchor = UiRect::Anchor;

using ui::kBoard;
using ui::kBoardBottom;
using ui::kGold;
using ui::kInk;
constexpr Color kClockFace{0.96f, 0.96f, 0.94f, 1};

constexpr float kBoardTop = 14;
constexpr float kBoardHeight = 62;

using ui::column;
using ui::darker;
using ui::label;

// What the board shows of each team.
struct TeamBadge {
    std::string shortName;
    Color color;
};

Score& teamScore(Scene& scene, GameObject& board, const char* team, float from, float to) {
    GameObject& keeper = column(scene, std::string(team) + " Score", board, from, to);
    Score& score = keeper.addComponent<Score>();
    // The number has a child object of its own, so its rect (hud.numberA or numberB) can be moved
    // or scaled without taking along the match total, which hangs on the keeper.
    GameObject& number = column(scene, std::string(team) + " Score Number", keeper, 0, 1);
    score.scoreT = label(number, "0", 40);
    return score;
}

void teamBadge(Scene& scene, GameObject& board, const std::string& name, const TeamBadge& team,
               float from, float to) {
    GameObject& badge = column(scene, name, board, from, to);
    const Color colour = readableFace(team.color, 0.7f);
    ui::panel(badge, colour, darker(colour, 0.7f), 10);
    // The panel runs from the team's colour to a darker shade, so the text's colour is chosen
    // against the mix halfway between them.
    label(badge, team.shortName, 26, readableOn(mix(colour, darker(colour, 0.7f), 0.5f)));
}

void buildScoreboard(Scene& scene, MatchParts::Hud& hud, const TeamBadge& a, const TeamBadge& b) {
    GameObject& board = ui::object(scene, "Scoreboard", nullptr, Anchor::Top,
                                   {0, kBoardTop + kBoardHeight / 2}, {560, kBoardHeight});
    ui::panel(board, kBoard, kBoardBottom, 12);
    teamBadge(scene, board, "Team A Badge", a, 0, 0.23f);
    // The scores leave 0.37 to 0.63 of the board, about 146 of its 560 units, for the match clock,
    // a separate object at the same offset.
    hud.scoreA = teamScore(scene, board, "Team A", 0.23f, 0.37f);
    hud.scoreB = teamScore(scene, board, "Team B", 0.63f, 0.77f);
    teamBadge(scene, board, "Team B Badge", b, 0.77f, 1);
    // Reached through scoreT, which teamScore has just filled in; the rect is the label's, not the
    // keeper's.
    hud.numberA = *hud.scoreA->scoreT->gameObject().getComponent<UiRect>();
    hud.numberB = *hud.scoreB->scoreT->gameObject().getComponent<UiRect>();
}

// Under each board number, in the second half, the match's score so far.
void buildMatchTotals(Scene& scene, MatchParts::Hud& hud) {
    for (Score* score : {hud.scoreA.get(), hud.scoreB.get()}) {
        GameObject& keeper = score->gameObject();
        const bool a = score == hud.scoreA.get();
        GameObject& object = ui::column(scene, keeper.name() + " Match Total", keeper, 0, 1);
        auto& rect = *object.getComponent<UiRect>();
        // Under the number, clear of the tally row that overlaps the board's foot.
        rect.anchorMin = {0, 0.56f};
        // On a keeper as tall as the board, 62 units, the band from 0.56 to 0.9 is about 21 units
        // high, enough for one line of size 14.
        rect.anchorMax = {1, 0.9f};
        auto& total = object.addComponent<MatchTotal>();
        total.score = *score;
        total.firstHalfKey = (a ? kFirstHalfA : kFirstHalfB).total;
        total.text = label(object, "", 14, kGold);
        // Hidden from the start; it is turned on through hud.matchTotals, where team A's entry
        // comes before team B's.
        object.setActive(false);
        hud.matchTotals.emplace_back(object);
    }
}

// The match clock; in a tie-break, which is played by raids rather than
// minutes, it stands still and its face says how many raids are left.
void buildMatchClock(Scene& scene, MatchParts::Hud& hud, float halfLength, bool tieBreak) {
    GameObject& clock = ui::object(scene, "Match Clock", nullptr, Anchor::Top,
                                   {0, kBoardTop + kBoardHeight / 2}, {150, kBoardHeight - 14});
    ui::panel(clock, kClockFace, {0.84f, 0.85f, 0.84f, 1}, 8);
    Timer& timer = clock.addComponent<Timer>();
    timer.timerDuration = tieBreak ? 0 : halfLength;
    // Minutes, a colon and seconds close together read as "4:59".
    GameObject& minutes = column(scene, "Minutes", clock, 0, 0.46f);
    GameObject& colon = column(scene, "Clock Colon", clock, 0.46f, 0.54f);
    GameObject& seconds = column(scene, "Seconds", clock, 0.54f, 1);
    // Minutes and seconds are aligned towards the colon, whose column is 12 units wide (0.08 of
    // 150), so one digit or two stay close to it.
    timer.minute = label(minutes, "", 32, kInk, Text::Align::Right);
    label(colon, ":", 32, kInk);
    timer.second = label(seconds, "", 32, kInk, Text::Align::Left);
    // Built in ordinary matches too, so that hud.raidsLeft is set whenever buildMatchFlow passes
    // it on.
    GameObject& raids = column(scene, "Tie-break Raids Left", clock, 0, 1);
    hud.raidsLeft = label(raids, "", 20, kInk);
    hud.clock = timer;
    // Both faces cover the same area, so just one of them may be active: the raids left or the
    // digits.
    raids.setActive(tieBreak);
    for (GameObject* digit : {&minutes, &colon, &seconds}) digit->setActive(!tieBreak);
    // The clock's object stays active to show its face, so the timer itself has to be disabled.
    timer.setEnabled(!tieBreak);
}

Text& buildHalfTitle(Scene& scene) {
    GameObject& title = ui::object(scene, "Half Title", nullptr, Anchor::Top,
                                   {0, kBoardTop + kBoardHeight + 18}, {150, 28});
    ui::panel(title, kGold, darker(kGold, 0.85f), 14);
    // The text is the same whichever half is played; buildMatchFlow hands this label to the game
    // manager and the tie-break.
    return label(title, "1st Half", 18, kInk);
}

RaidTimer& buildRaidClock(Scene& scene, float raidLength) {
    // A track with the raid's time left as a bar across it.
    GameObject& clock = ui::object(scene, "Raid Clock", nullptr, Anchor::Top,
                                   {0, kBoardTop + kBoardHeight + 44}, {260, 8});
    ui::panel(clock, {1, 1, 1, 0.2f}, {1, 1, 1, 0.2f}, 4);
    RaidTimer& raidTimer = clock.addComponent<RaidTimer>();
    raidTimer.raidTime = raidLength;
    GameObject& bar = scene.createObject("Raid Bar", &clock);
    bar.addComponent<UiRect>().stretch();
    Image& image = bar.addComponent<Image>(Sprite{"Raid Bar"});
    // A filled image can be shortened by its fill amount while its rect stays stretched over the
    // whole track.
    image.type = Image::Type::Filled;
    image.setColor(kGold);
    image.shape = Image::Shape::Rounded;
    image.cornerRadius = 4;
    raidTimer.raidLine = image;
    // The seconds left, small, just under the bar's middle.
    GameObject& seconds =
        ui::object(scene, "Raid Seconds", &clock, Anchor::Bottom, {0, 12}, {48, 18});
    auto& count = seconds.addComponent<RaidSeconds>();
    // Given the raid timer rather than the raid's length, so the figures and the bar share one
    // source.
    count.clock = raidTimer;
    count.text = label(seconds, "", 16, kGold);
    return raidTimer;
}

// The place given here is a first one: buildLayout passes this rect to FitToScreen, and
// matchLayout reckons the button's place for the screen, beside the board or, on a narrow one,
// below it.
Button& buildPauseButton(Scene& scene) {
    GameObject& object =
        ui::object(scene, "Pause Button", nullptr, Anchor::TopRight, {-16, 46}, {60, 60});
    // On a small screen 60 canvas units may be less than a finger needs; this sets a least size in
    // points.
    object.getComponent<UiRect>()->minimumPoints = ui::kFingerPoints;
    // A corner radius of 30 is half the side of 60, which makes the square a disc.
    ui::panel(object, kBoard, kBoardBottom, 30);
    label(object, "II", 26);
    return object.addComponent<Button>();
}

}  // namespace

// buildHud doesn't call this: the joystick returned has to be in parts.raid.stick before
// buildLayout, which reads its rect from there.
Joystick& buildRaidJoystick(Scene& scene) {
    GameObject& object =
        ui::object(scene, "Raid Joystick", nullptr, Anchor::BottomLeft, {150, -150}, {220, 220});
    return object.addComponent<Joystick>();
}

void buildHud(Scene& scene, MatchParts& parts) {
    // Both teams must be set by now, as neither pointer is checked.
    const Team& a = *parts.setUp.teamA;
    const Team& b = *parts.setUp.teamB;
    MatchParts::Hud& hud = parts.hud;
    buildScoreboard(scene, hud, {a.shortName, a.primary}, {b.shortName, b.primary});
    buildMatchClock(scene, hud, parts.settings.halfLength, parts.setUp.tieBreak);
    hud.halfTitle = buildHalfTitle(scene);
    hud.raidClock = buildRaidClock(scene, parts.settings.raidLength);
    hud.pause = buildPauseButton(scene);
    buildMatchTotals(scene, hud);
}

}  // namespace kr
