#include <gtest/gtest.h>

#include <string>

#include "app/GameEngine.h"
#include "match/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelectionPlayer.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// The camera of the real match scene through a player's raid: it moves in
// as the raider crosses the line and back as he comes home, and the whole
// court stays on the screen all the while.
class MatchCameraTest : public MatchFixture {
protected:
    void SetUp() override {
        startFreshMatch();
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        object("Go Raid").getComponent<Button>()->click();
        frames(1);
        start = eye();
    }
    Vector3 eye() { return findMainCamera(scene())->transform().position(); }
    PlayerController& raider() { return component<PlayerController>(); }
    Joystick& stick() { return *object("Raid Joystick").getComponent<Joystick>(); }
    // Holds the stick one way for a frame and checks the court is in view.
    void walk(Vector2 way) {
        stick().holdValue(way);
        frames(1);
        courtInView();
    }
    // The court's corners, both ends, on the 1280 x 720 screen, 20 pixels
    // in from its edges and below the scoreboard.
    void courtInView() {
        const Camera& camera = *findMainCamera(scene());
        for (float x : {-5.0f, 5.0f})
            for (float z : {-6.5f, 6.5f}) {
                const Vector3 v = camera.worldToViewportPoint({x, 0, z});
                const Vector2 at{v.x * 1280, (1 - v.y) * 720};
                ASSERT_TRUE(at.x > 20 && at.x < 1260 && at.y > kBelowTheBoard && at.y < 700 &&
                            v.z > 0)
                    << "corner " << x << ", " << z << " at " << at.x << ", " << at.y << " px at "
                    << engine.time().gameTime() << " s";
            }
    }
    static constexpr float kBelowTheBoard = 140;  // pixels: the scoreboard and the raid's bar
    Vector3 start;
};

TEST_F(MatchCameraTest, ItMovesInAsTheRaidStartsAndBackAsItEndsKeepingTheCourtInView) {
    double crossedAt = -1;
    raider().raidStart.add([&] { crossedAt = engine.time().gameTime(); });
    while (crossedAt < 0 && engine.time().gameTime() < 10) walk({0, 1});
    ASSERT_GE(crossedAt, 0) << "over the line";
    EXPECT_EQ(eye(), start) << "not inside the frame the raid starts";
    Vector3 before = eye();
    for (int i = 0; i < 30; ++i) {
        walk({0, 0.2f});
        EXPECT_GT(eye().z, before.z) << "moving in, frame " << i;
        before = eye();
    }
    for (int i = 0; i < 40; ++i) walk({0, 0.2f});
    const Vector3 in = eye();
    EXPECT_GT(in.z - start.z, 0.5f);
    EXPECT_LT(in.y, start.y) << "and lower";
    walk({0, 0.2f});
    EXPECT_EQ(eye(), in) << "it stays in while the raid goes on";

    bool ended = false;
    raider().raidEnd.add([&] { ended = true; });
    while (!ended && engine.time().gameTime() < 40) walk({0, -1});
    ASSERT_TRUE(ended) << "home again";
    stick().endDrag();
    seconds(1.5);
    EXPECT_EQ(eye(), start) << "back exactly where it stood";
}

TEST_F(MatchCameraTest, APauseHoldsTheMoveWhereItIs) {
    bool crossed = false;
    raider().raidStart.add([&] { crossed = true; });
    while (!crossed && engine.time().gameTime() < 10) walk({0, 1});
    stick().endDrag();
    frames(10);
    component<GameManager>().Pause();
    frames(1);
    const Vector3 held = eye();
    frames(60);
    EXPECT_EQ(eye(), held);
    component<GameManager>().Resume();
    frames(60);
    EXPECT_NE(eye(), held);
}

}  // namespace
}  // namespace kr::test
