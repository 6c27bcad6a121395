#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelectionPlayer.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchScene.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/FakeShelf.h"

namespace kr::test {
namespace {

struct Shape {
    const char* name;
    Screen screen;
};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

// The match on screens of every shape: a wide window, a small one, a tall
// one, and a phone held either way (three pixels a point). Each control
// is where a finger can use it and no player stands under it.
class MatchLayoutTest : public MatchFixture, public ::testing::WithParamInterface<Shape> {
protected:
    ScriptedInput pointer{engine};
    FakeShelf shelf;  // a run that keeps replays, so the panels offer Save replay

    void SetUp() override {
        engine.setReplays(shelf);
        engine.screen() = GetParam().screen;
        startFreshMatch(0);
    }
    CanvasSpace canvas() { return CanvasSpace::forScreen(engine.screen(), scene().layoutWidth); }
    // A point of the scene's canvas as a front end hands a pointer over: in
    // the default canvas's units.
    Vector2 pointerAt(Vector2 own) {
        return CanvasSpace::forScreen(engine.screen()).toCanvas(canvas().toPixels(own));
    }
    Rect rectOf(const char* name) { return object(name).getComponent<UiRect>()->rectIn(canvas()); }
    float pointsAcross(const Rect& r) {
        return std::min(r.width, r.height) * canvas().scale / engine.screen().pixelsPerPoint;
    }
    // Where a world point shows, in canvas units.
    Vector2 onCanvas(Vector3 world) {
        const Vector3 v = findMainCamera(scene())->worldToViewportPoint(world);
        return canvas().fromViewport({v.x, v.y});
    }
    // The court's sides with a player standing along them, the benches' seats
    // with their players, and every player where he stands now.
    std::vector<Vector3> whatMustShow() {
        std::vector<Vector3> points;
        for (float x : {-5.0f, 5.0f})
            for (float z : {-6.5f, -3.25f, 0.0f, 3.25f, 6.5f})
                for (float y : {0.0f, 1.9f}) points.push_back({x, y, z});
        for (const char* set : {"Team A Bench ", "Team B Bench "})
            for (int slot = 1; slot <= 7; ++slot) {
                const Vector3 seat =
                    object((set + std::to_string(slot)).c_str()).transform().position();
                points.push_back(seat);
                points.push_back(seat + Vector3{0, 1.3f, 0});
            }
        for (const char* side : {"Player ", "Enemy "})
            for (int slot = 1; slot <= 7; ++slot) {
                const Vector3 at =
                    object((side + std::to_string(slot)).c_str()).transform().position();
                points.push_back(at);
                points.push_back(at + Vector3{0, 1.9f, 0});
            }
        return points;
    }
    void expectClearOf(const char* control, bool round) {
        const Rect r = rectOf(control);
        for (const Vector3& p : whatMustShow()) {
            const Vector2 c = onCanvas(p);
            const Vector2 d = c - r.center();
            const bool under = round ? d.length() < r.width / 2 : r.contains(c);
            EXPECT_FALSE(under) << control << " over the point " << p.x << ", " << p.y << ", "
                                << p.z;
        }
    }
};

TEST_P(MatchLayoutTest, TheSticksAndButtonsStandBesideTheCourtAndFitAFinger) {
    // The player's raid, the camera moved in as it is while the raid goes on.
    object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
    ASSERT_GE(pointsAcross(rectOf("Go Raid")), ui::kFingerPoints);
    pointer.tap(pointerAt(rectOf("Go Raid").center())).idle(2).runAll();
    ASSERT_TRUE(object("Player Raid").activeInHierarchy());
    const Rect stick = rectOf("Raid Joystick");
    const Vector2 thumb = pointerAt(stick.center());
    pointer.drag(thumb, pointerAt(stick.center() + Vector2{0, -stick.height / 2}), 1, 0, false)
        .idle(90)
        .release(thumb)
        .runAll();
    ASSERT_TRUE(component<PlayerController>().isBackOnCenter) << "the stick walked him over";
    seconds(1);  // the camera has moved in
    // On the screen, clear of a phone's notch and home bar.
    const Rect whole = canvas().safe;
    for (const char* control : {"Raid Joystick", "Defence Joystick", kPauseButton}) {
        SCOPED_TRACE(control);
        const Rect r = rectOf(control);
        EXPECT_GE(pointsAcross(r), ui::kFingerPoints);
        EXPECT_TRUE(whole.contains({r.x, r.y}) && whole.contains({r.x + r.width, r.y + r.height}))
            << "in the safe area";
    }
    expectClearOf("Raid Joystick", true);
    expectClearOf("Defence Joystick", true);
    expectClearOf(kPauseButton, false);
    const Rect pause = rectOf(kPauseButton), title = rectOf("Raid Choice Title");
    EXPECT_TRUE(pause.y >= title.y + title.height || title.x + title.width <= pause.x)
        << "the pause button clear of the turn screen's title";
    // The court under the scoreboard, and the hint on the screen.
    for (float x : {-5.0f, 5.0f})
        for (float z : {-6.5f, 6.5f})
            EXPECT_GT(onCanvas({x, 1.9f, z}).y,
                      rectOf("Half Title").y + rectOf("Half Title").height);
    const Rect hint = rectOf("Raid Hint Line");
    EXPECT_GE(hint.x, whole.x);
    EXPECT_LE(hint.x + hint.width, whole.x + whole.width);
    const Rect board = rectOf("Half Title");
    EXPECT_GE(board.y, whole.y) << "the board under the notch";
}

// Walked as far as the defence stick takes them, the player's defenders
// stop at the side line, clear of the stick beside it.
TEST_P(MatchLayoutTest, DefendersWalkedToTheSideStayOnTheCourtClearOfTheStick) {
    engine.settings().setInt("TossValue", 1);
    startFreshMatch(1);
    pointer.tap(pointerAt(rectOf("Go Defend").center())).idle(2).runAll();
    ASSERT_TRUE(object("Player Defence").activeInHierarchy());
    const Rect stick = rectOf("Defence Joystick");
    const Vector2 thumb = pointerAt(stick.center());
    pointer.drag(thumb, pointerAt(stick.center() + Vector2{stick.width / 2, 0}), 1, 0, false)
        .idle(100)
        .runAll();
    ASSERT_TRUE(object("Player Defence").activeInHierarchy()) << "the raid still on";
    EXPECT_GT(object("Player 4").transform().position().x, 1.0f) << "the line walked";
    for (int slot = 1; slot <= 7; ++slot) {
        const Vector3 at =
            object(("Player " + std::to_string(slot)).c_str()).transform().position();
        EXPECT_LE(at.x, 5.0f) << "Player " << slot;
    }
    expectClearOf("Defence Joystick", true);
    pointer.release(thumb).runAll();
}

TEST_P(MatchLayoutTest, ATallScreenGivesTheCourtItsHeight) {
    if (canvas().width >= canvas().height) GTEST_SKIP() << "a wide screen";
    float top = 1e9f, bottom = -1e9f;
    for (float x : {-5.0f, 5.0f})
        for (float z : {-6.5f, 6.5f}) {
            top = std::min(top, onCanvas({x, 0, z}).y);
            bottom = std::max(bottom, onCanvas({x, 0, z}).y);
        }
    // Between the board and what stands under the court (the hint, the sticks).
    const Rect board = rectOf("Half Title");
    const float free = rectOf("Raid Hint Line").y - (board.y + board.height);
    EXPECT_GT((bottom - top) / free, 0.4f) << "even at rest, between raids";
}

TEST_P(MatchLayoutTest, ThePanelsButtonsFitAFingerAndTheirCards) {
    pointer.tap(pointerAt(rectOf(kPauseButton).center())).idle(2).runAll();
    ASSERT_TRUE(object(kPausePanel).activeInHierarchy());
    const Rect card = rectOf("Pause Panel Card");
    for (const char* control :
         {kResumeButton, kSoundSwitch, kSaveReplayOnPause, kQuitToMenuButton}) {
        const Rect r = rectOf(control);
        EXPECT_GE(pointsAcross(r), ui::kFingerPoints) << control;
        EXPECT_GE(r.y, card.y + 150) << control << ": under the title and its line";
        EXPECT_LE(r.y + r.height, card.y + card.height) << control << ": on the card";
    }
    // Resume above Quit to menu, rows apart; Save replay beside Quit.
    const Rect resume = rectOf(kResumeButton), save = rectOf(kSaveReplayOnPause),
               quit = rectOf(kQuitToMenuButton);
    EXPECT_LE(resume.y + resume.height, quit.y);
    EXPECT_EQ(save.y, quit.y) << "in Quit to menu's row";
    EXPECT_GE(save.x, quit.x + quit.width) << "beside it";
    const std::string saysHow = std::string(kSaveReplayOnPause) + " Line";
    const Rect line = rectOf(saysHow.c_str());
    EXPECT_GE(line.y, card.y + card.height) << "the saving's line under the card";
    EXPECT_LE(line.y + line.height, canvas().height) << "and on the screen";
}

// A phone turned mid-match: the next frame lays the match out for the new
// shape, the sticks under the court and the camera looking down steeper.
using TurnedPhoneTest = MatchFixture;

TEST_F(TurnedPhoneTest, TurningThePhoneLaysTheMatchOutAgain) {
    engine.screen() = Screen{2532, 1170, 3};
    startFreshMatch(0);
    GameObject& camera = findMainCamera(scene())->gameObject();
    const float sideways = camera.transform().forward().y;
    engine.screen() = Screen{1170, 2532, 3};
    frames(1);
    const CanvasSpace upright = CanvasSpace::forScreen(engine.screen(), scene().layoutWidth);
    const Rect stick = object("Raid Joystick").getComponent<UiRect>()->rectIn(upright);
    EXPECT_GT(stick.y, upright.height * 0.7f) << "at the foot of the tall screen";
    EXPECT_LT(camera.transform().forward().y, sideways - 0.2f) << "looking down steeper";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MatchLayoutTest,
    ::testing::Values(Shape{"Wide", {1280, 720, 1}}, Shape{"Small", {480, 270, 1}},
                      Shape{"Tall", {720, 1280, 1}}, Shape{"PhoneSideways", {2532, 1170, 3}},
                      Shape{"PhoneUpright", {1170, 2532, 3}},
                      // 47 points of notch and 34 of home bar.
                      Shape{"NotchedSideways", {2532, 1170, 3, {0, 141, 102, 141}}},
                      Shape{"NotchedUpright", {1170, 2532, 3, {141, 0, 102, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
