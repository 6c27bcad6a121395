#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "presentation/BasicLookAt.h"
#include "presentation/CameraController.h"
#include "presentation/StadiumTourController.h"
#include "tests/presentation/StandsFixture.h"

namespace kr::test {
namespace {

class CameraTest : public StandsTest {
protected:
    CameraController* camera = nullptr;
    GameObject* rig = nullptr;
    const Quaternion tilt = Quaternion::euler({20, 180, 0});

    // The rig hangs under a moved stand, so its world and local places differ.
    void build() {
        load([this](Scene& s) {
            GameObject& stand = s.createObject("Stand");
            stand.transform().setPosition({0, 5, -10});
            // The parent stands at (0, 5, -10) and the rig at local (1, 2, 3), so its world place
            // is (1, 7, -7), the value the tests expect.
            rig = &s.createObject("Camera Rig", &stand);
            rig->transform().setLocalPosition({1, 2, 3});
            rig->transform().setRotation(tilt);
            camera = &s.createObject("Camera Controller").addComponent<CameraController>();
            camera->cameraHandler = *rig;
        });
    }
    Vector3 rigAt() const { return rig->transform().position(); }
};

TEST_F(CameraTest, AMovedRigGoesBackExactlyToWhereItStoodAtTheFirstFrame) {
    build();
    frames(1);
    const Vector3 start = rigAt();
    camera->SetCameraPosition({4, 1.5f, 8});
    EXPECT_EQ(rigAt(), Vector3(4, 1.5f, 8)) << "a world position";
    // A second move before the reset tells the starting place apart from the place held just
    // before the last move.
    camera->SetCameraPosition({-3, 2, 0});
    camera->ResetCamera();
    EXPECT_EQ(rigAt(), start);
    EXPECT_EQ(rigAt(), Vector3(1, 7, -7));
    EXPECT_EQ(angleBetween(rig->transform().rotation(), tilt), 0.0f) << "only moved, never turned";
}

// A glide eases in and out over its seconds of game time, a new one starts
// from wherever the last one left the rig, and the way back ends exactly
// where the rig stood, however the frames fell.
TEST_F(CameraTest, AGlideEasesToItsPointAndBackExactlyToTheStart) {
    build();
    camera->glideSeconds = 1;
    frames(1);
    const Vector3 start = rigAt(), to = start + Vector3(0, -2, 4);
    cue([&] { camera->GlideTo(to); });
    frames(30);  // halfway: the smooth step is at a half too
    EXPECT_NEAR(rigAt().y, start.y - 1, 1e-3f);
    EXPECT_NEAR(rigAt().z, start.z + 2, 1e-3f);
    frames(10);
    const Vector3 turned = rigAt();
    cue([&] { camera->GlideBack(); });  // mid-glide: back from where it stands
    EXPECT_EQ(rigAt(), turned) << "the first frame of a glide is at its start";
    frames(6, 0.2f);  // long frames overshoot the glide's second
    EXPECT_EQ(rigAt(), start);
    frames(60);
    EXPECT_EQ(rigAt(), start) << "the glide towards the point was stopped";
}

TEST_F(CameraTest, AGlideHoldsWhileTheGameIsPaused) {
    build();
    frames(1);
    const Vector3 start = rigAt();
    cue([&] { camera->GlideTo(start + Vector3(5, 0, 0)); });
    engine.time().setTimeScale(0);
    frames(120);
    EXPECT_EQ(rigAt(), start);
    engine.time().setTimeScale(1);
    frames(120);
    EXPECT_EQ(rigAt(), start + Vector3(5, 0, 0));
}

TEST_F(CameraTest, AResetBeforeTheFirstFrameTakesTheRigToTheOrigin) {
    build();  // loaded: created, not yet started
    camera->ResetCamera();
    // The place to return to is taken at the first frame. Until then it is still zero, and the
    // reset uses it as it is.
    EXPECT_EQ(rigAt(), Vector3(0, 0, 0));
}

TEST_F(CameraTest, WithoutARigEachStepIsLoggedAndNothingMoves) {
    build();
    // Cleared after loading but before the first frame, so the start step is the first to meet the
    // empty reference.
    camera->cameraHandler.reset();
    frames(1);
    EXPECT_TRUE(logged("'Camera Controller' (start)"));
    cue([this] { camera->SetCameraPosition({9, 9, 9}); });
    // One error comes from the start and one from the cued move.
    EXPECT_EQ(engine.log().errorCount(), 2);
    EXPECT_EQ(rigAt(), Vector3(1, 7, -7));
}

// The tour the controller plays: a cut to its first stop, a glide through
// the rest and home, each hook once and in order, in frame time so a game
// held still for it is toured all the same; a skip ends it at once, home.
class StadiumTourTest : public CameraTest {
protected:
    StadiumTourController* tour = nullptr;
    std::string said;
    void build(bool withCamera = true) {
        load([this, withCamera](Scene& s) {
            rig = &s.createObject("Camera Rig");
            rig->transform().setPosition({0, 5, -10});
            camera = &rig->addComponent<CameraController>();
            camera->cameraHandler = *rig;
            tour = &s.createObject("Tour").addComponent<StadiumTourController>();
            if (withCamera) tour->camera = *camera;
            tour->stops = {{-7, 9, -13}, {7, 9, -13}};
            tour->secondsPerStop = 0.5f;
            tour->onStart.add([this] { said += "start@" + where() + " "; });
            tour->playerSwitch.add([this] { said += "switch@" + where() + " "; });
            tour->onEnd.add([this] { said += "end@" + where() + " "; });
        });
    }
    std::string where() const {
        const Vector3 p = rig->transform().position();
        return std::to_string(static_cast<int>(std::lround(p.x)));
    }
};

TEST_F(StadiumTourTest, CutsToTheFirstStopGlidesThroughTheRestAndEndsHome) {
    build();
    engine.time().setTimeScale(0);  // the game held still while it tours
    frames(1);
    EXPECT_EQ(said, "start@-7 ");
    EXPECT_TRUE(tour->touring());
    frames(30);
    EXPECT_EQ(said, "start@-7 switch@7 ");
    frames(30);
    EXPECT_EQ(said, "start@-7 switch@7 end@0 ");
    EXPECT_EQ(rigAt(), Vector3(0, 5, -10));
    EXPECT_FALSE(tour->touring());
}

TEST_F(StadiumTourTest, ASkipEndsItAtOnceHomeAndOnlyOnce) {
    build();
    frames(10);
    cue([this] { tour->Skip(); });
    EXPECT_EQ(said, "start@-7 end@0 ");
    EXPECT_EQ(rigAt(), Vector3(0, 5, -10));
    cue([this] { tour->Skip(); });
    frames(60);
    EXPECT_EQ(said, "start@-7 end@0 ") << "nothing more after a skip";
}

TEST_F(StadiumTourTest, WithoutACameraItIsARelayOnly) {
    build(false);
    frames(60);
    EXPECT_EQ(said, "");
    EXPECT_FALSE(tour->touring());
}

class BasicLookAtTest : public StandsTest {
protected:
    BasicLookAt* look = nullptr;
    GameObject* target = nullptr;

    void SetUp() override {
        load([this](Scene& s) {
            target = &s.createObject("Ball");
            target->transform().setPosition({3, 4, 4});
            GameObject& face = s.createObject("Face");
            face.transform().setPosition({0, 1, 0});
            look = &face.addComponent<BasicLookAt>();
            look->target = *target;
        });
    }
    // Compares directions only, since `towards` may have any length but zero. A level right axis
    // shows that the face has not rolled.
    void expectFacing(Vector3 towards) const {
        const Vector3 f = look->transform().forward();
        const Vector3 want = towards.normalized();
        EXPECT_NEAR(f.x, want.x, 1e-4f);
        EXPECT_NEAR(f.y, want.y, 1e-4f);
        EXPECT_NEAR(f.z, want.z, 1e-4f);
        EXPECT_NEAR(look->transform().right().y, 0.0f, 1e-4f) << "kept upright";
    }
};

TEST_F(BasicLookAtTest, FacesTheTargetEveryFrameTiltingToItsHeight) {
    frames(1);
    // The ball at (3, 4, 4) seen from the face at (0, 1, 0) lies along (3, 3, 4), so the face must
    // tilt up as well as turn.
    expectFacing({3, 3, 4});
    target->transform().setPosition({-2, 1, -2});
    frames(1);
    expectFacing({-2, 0, -2});
}

TEST_F(BasicLookAtTest, OnTheTargetItselfItKeepsItsRotation) {
    frames(1);
    const Quaternion before = look->transform().rotation();
    // The target now shares the face's position, which leaves a direction of zero length and
    // nothing to turn towards.
    target->transform().setPosition({0, 1, 0});
    frames(1);
    EXPECT_EQ(look->transform().rotation(), before);
}

TEST_F(BasicLookAtTest, WithoutATargetTheFrameIsLoggedAndItDoesNotTurn) {
    look->target.reset();
    frames(2);
    EXPECT_TRUE(logged("'Face' (update)"));
    EXPECT_EQ(look->transform().rotation(), Quaternion::identity());
}

}  // namespace
}  // namespace kr::test
