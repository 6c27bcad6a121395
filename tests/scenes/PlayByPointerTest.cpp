/*
 * Plays turns with a scripted pointer alone or nearly so, and checks what the taps and drags bring
 * about in the scene. World positions go through the main camera and controls through the canvas
 * to become pointer positions, which the ScriptedInput taps or drags. SetUp() loads a match with
 * the player raiding; the defence test loads another over it. Scripted steps are queued in a chain
 * and played by runAll(), so results are read after it.
 */
#include <gtest/gtest.h>

#include "app/GameEngine.h"
#include "content/Teams.h"
#include "defence/TeamADefendPlayer.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelectionPlayer.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// A turn played the way a person plays it: pointer taps on the figures and
// controls of the 1280 x 720 screen, and a drag of the raid joystick.
class PlayByPointerTest : public MatchFixture {
protected:
    ScriptedInput player{engine};

    void SetUp() override { start(0); }
    // A toss of 0 brings up the raid choice, 1 the defence screen. The settings come before the
    // load so that the match starts from them.
    void start(int tossValue) {
        saveSetUp(engine.settings(), 0, 1, tossValue);
        engine.settings().setInt("Fresh Game", 1);
        loadMatch(300);
        frames(2);
    }
    // The viewport runs from 0 to 1 with y upwards, while the pointer's y runs downwards, hence 1
    // - y. A viewport point of (0.5, 0.25) becomes (640, 540).
    Vector2 onScreen(Vector3 world) {
        const Camera* camera = findMainCamera(scene());
        const Vector3 v = camera->worldToViewportPoint(world);
        return {v.x * 1280, (1 - v.y) * 720};
    }
    Vector2 centreOf(const char* name) {
        return object(name)
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen()))
            .center();
    }
};

TEST_F(PlayByPointerTest, TapARaiderGoAndDragTheStickForward) {
    GameObject& model = object("Line-up A 5");
    // Aims 1.1 above the model's position, so that the tap falls on his figure.
    player.tap(onScreen(model.transform().position() + Vector3{0, 1.1f, 0})).idle().runAll();
    EXPECT_EQ(stored("TeamARaiderIndex"), model.getComponent<RaidSelectionPlayer>()->index);
    EXPECT_TRUE(object("Profile Card A").activeSelf()) << "the tapped player's card shows";

    player.tap(centreOf("Go Raid")).idle(2).runAll();
    ASSERT_TRUE(object("Player Raid").activeInHierarchy()) << "the raid is on";
    // The number follows from the index the model carries, not from the 5 in his name, which is
    // only his slot in the line.
    EXPECT_EQ(object("Raider Number").getComponent<WorldText>()->text(),
              std::to_string(shirtNumber(0, model.getComponent<RaidSelectionPlayer>()->index)))
        << "the raider wears the picked player's number";

    GameObject& raider = object("Raider");
    const float startZ = raider.transform().position().z;
    const Vector2 stick = centreOf("Raid Joystick");
    // Canvas y grows downwards, so -90 pushes the stick up, the court's forward. The 90 idle
    // frames give him time to walk.
    player.drag(stick, stick + Vector2{0, -90}, 5, 0, false).idle(90).runAll();
    EXPECT_GT(raider.transform().position().z, startZ + 1.5f)
        << "walked forward over the centre line";
    EXPECT_TRUE(component<PlayerController>().isBackOnCenter);
}

TEST_F(PlayByPointerTest, HeldBackTheRaiderWalksHomeAsFastAsHeWalkedIn) {
    object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
    player.tap(centreOf("Go Raid")).idle(2).runAll();
    GameObject& raider = object("Raider");
    const Vector2 stick = centreOf("Raid Joystick");
    const float radius = 110;  // the stick's full throw
    // Metres a second along the court with the thumb held all the way up
    // (-1, the court's forward) or down (1).
    auto speed = [&](float towards, int frames) {
        // The move and the idle frames after it together make up `frames`, which times kFrame is
        // the time walked. The result is signed: walking home lowers z and gives a negative speed.
        const float from = raider.transform().position().z;
        player.moveTo(stick + Vector2{0, towards * radius}).idle(frames - 1).runAll();
        return (raider.transform().position().z - from) / (static_cast<float>(frames) * kFrame);
    };
    // The thumb goes down once and is not lifted between the two measurements, so they belong to
    // one hold of the stick.
    player.press(stick).runAll();
    const float forward = speed(-1, 120);
    const float back = speed(1, 45);  // not yet back at the centre line
    EXPECT_GT(forward, 1.4f);
    // The sign is turned round because he walks home towards smaller z.
    EXPECT_NEAR(-back, forward, 0.05f);
    EXPECT_TRUE(component<PlayerController>().isBackOnCenter) << "still on his raid";
}

TEST_F(PlayByPointerTest, TapAMarkedDefenderAndHeRunsAtTheRaider) {
    // SetUp() has already loaded a match with the player raiding; this loads one where he defends.
    start(1);
    player.tap(centreOf("Go Defend")).idle(2).runAll();
    ASSERT_TRUE(object("Player Defence").activeInHierarchy());
    TeamADefendPlayer* marked = nullptr;
    // Ends on the first frame in which a defender can catch, or after 900 frames. Should several
    // be able to in that frame, the last one found is kept.
    for (int frame = 0; frame < 900 && !marked; ++frame) {
        frames(1);
        for (TeamADefendPlayer* d : scene().findComponents<TeamADefendPlayer>())
            if (d->isActiveAndEnabled() && d->canCatch) marked = d;
    }
    ASSERT_NE(marked, nullptr) << "the raider came within someone's reach";
    EXPECT_TRUE(marked->tetra->activeSelf()) << "its marker shows";
    // The position is taken in the same frame in which he was found, before he or the raider moves
    // on.
    player.tap(onScreen(marked->transform().position() + Vector3{0, 1.0f, 0})).idle().runAll();
    EXPECT_TRUE(marked->isHoldPressed) << "the tap sent him";
}

}  // namespace
}  // namespace kr::test
