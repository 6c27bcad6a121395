/*
 * Tests the defender that makes a single hold when the raider comes close, from the trigger that
 * starts it to the draw that decides whether it lands. The fixture adds one such defender to the
 * player's raid; the tests move the raider, run frames and read the animator's triggers. Steps
 * that an animation would call during the hold are called directly or sent as messages. Much of
 * the rest is about which rotation is kept and when it is put back, for which the defender stands
 * on a turned spot.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "defence/TeamBDefendPlayer.h"
#include "tests/raid/PlayerRaidFixture.h"

namespace kr::test {
namespace {

// A computer defender with the single hold, 1 m in front of the raider's
// start line, on a spot turned 90 degrees: its local rotation (30 degrees)
// and its world rotation (120 degrees) differ.
class DefenderHoldTest : public PlayerRaidFixture {
protected:
    static constexpr Vector3 kSpot{0, 0, 1};
    GameObject* holder = nullptr;
    TeamBDefendPlayer* hold = nullptr;
    Animator* anim = nullptr;

    void addRaidObjects(Scene& s) override {
        PlayerRaidFixture::addRaidObjects(s);
        GameObject& spot = s.createObject("Holder Spot");
        spot.transform().setPosition(kSpot);
        spot.transform().setEulerAngles({0, 90, 0});
        holder = &s.createObject("Holder", &spot);
        // Local, so the world yaw is 90 + 30 = 120 degrees, and a test can tell which of the two
        // was restored.
        holder->transform().setLocalEulerAngles({0, 30, 0});
        holder->addComponent<CapsuleCollider>().radius = kFigureRadius;
        anim = &holder->addComponent<Animator>(figureController());
        auto& look = holder->addComponent<LookAt>();
        look.target = *raiderObject;
        // Off to begin with, so that it does not turn the defender before SetForHold enables it.
        look.setEnabled(false);
        hold = &holder->addComponent<TeamBDefendPlayer>();
        hold->target = *raiderObject;
    }
    void SetUp() override { startPlayerRaid(); }

    // Runs one frame after the move so that the defender sees the new place. It stands at z 1, so
    // its distance to the raider is z - 1.
    void raiderAt(float z) {
        raiderObject->transform().setPosition({0, 0, z});
        frames(1);
    }
    // The angle in degrees between the defender's world rotation and a plain yaw; near 0 means
    // they agree.
    float worldYawFrom(float degrees) const {
        return angleBetween(holder->transform().rotation(), Quaternion::euler({0, degrees, 0}));
    }
    float localYawFrom(float degrees) const {
        return angleBetween(holder->transform().localRotation(),
                            Quaternion::euler({0, degrees, 0}));
    }
};

TEST_F(DefenderHoldTest, TheHoldStartsOnceTheRaiderIsStrictlyWithinOneMetre) {
    raiderAt(2);
    EXPECT_FALSE(took(*anim, "Hold")) << "exactly 1.0";
    EXPECT_FALSE(hold->isHoldSuccess);
    // 1.99 - 1 = 0.99 m, just inside the limit.
    raiderAt(1.99f);
    EXPECT_TRUE(took(*anim, "Hold"));
    EXPECT_TRUE(hold->isHoldSuccess);
    // Goes 5 m off and comes back to 0.2 m, to show that distance does not arm the hold again.
    raiderAt(6);
    raiderAt(1.2f);
    frames(5);
    EXPECT_FALSE(took(*anim, "Hold")) << "one hold for as long as the defender lives";
}

struct SuccessCase {
    int draw;
    bool lands;
};

void PrintTo(const SuccessCase& c, std::ostream* os) {
    *os << "draw " << c.draw;
}

class HoldSuccessTest : public DefenderHoldTest,
                        public ::testing::WithParamInterface<SuccessCase> {};

// The draw is compared with 16: 15 lands and 16 misses, so 16 of the 25 values, or 64 percent,
// succeed.
TEST_P(HoldSuccessTest, AHoldLandsOnSixteenDrawsInTwentyFive) {
    const SuccessCase c = GetParam();
    raiderAt(1.5f);
    ASSERT_TRUE(took(*anim, "Hold"));
    // The raider is at (0, 0, 1.5), so this other defender is 1 m away and joins a hold that
    // lands.
    defender(0).transform().setPosition({1, 0, 1.5f});  // within 2.0 of the raider
    // Fixes the next whole-number draw, which HoldSeccess takes and leaves in temp.
    engine.random().queueInt(c.draw);
    hold->HoldSeccess();
    EXPECT_EQ(hold->temp, c.draw);
    EXPECT_EQ(player->isCatched, c.lands);
    EXPECT_EQ(scoreB->tacklePoint, c.lands ? 2 : 0);
    EXPECT_EQ(stateOf(ncp(0)), c.lands ? "Hold" : "Idle");
    EXPECT_TRUE(hold->isHoldSuccess) << "the latch stays set either way";
    raiderAt(1.1f);
    EXPECT_FALSE(took(*anim, "Hold")) << "no second hold";
}

// The first and last draws and the two on either side of the limit.
INSTANTIATE_TEST_SUITE_P(DefenderHold, HoldSuccessTest,
                         ::testing::Values(SuccessCase{0, true}, SuccessCase{15, true},
                                           SuccessCase{16, false}, SuccessCase{24, false}));

TEST_F(DefenderHoldTest, AfterTheHoldTheLookAtGoesAtOnceAndTheTurnComesBackATenthLater) {
    hold->SetForHold();
    // SetForHold keeps the local rotation of 30 degrees and turns the look-at on, which then pulls
    // the defender round to the raider.
    EXPECT_TRUE(holder->getComponent<LookAt>()->enabled());
    frames(3);
    ASSERT_GT(localYawFrom(30), 1.0f) << "the look-at turned it to the raider";
    hold->ResetAfterHold();
    EXPECT_FALSE(holder->getComponent<LookAt>()->enabled());
    // With time stopped, thirty frames bring the wait no further.
    engine.time().setTimeScale(0);
    frames(30);
    EXPECT_GT(localYawFrom(30), 1.0f) << "the wait counts game time";
    engine.time().setTimeScale(1);
    // Three frames fall short of the tenth of a second; the five after them go past it.
    frames(3);
    EXPECT_GT(localYawFrom(30), 1.0f);
    frames(5);
    EXPECT_LT(localYawFrom(30), 0.01f) << "the local rotation SetForHold kept";
    EXPECT_FALSE(hold->isRoutineRunning("ResetAfterHoldD"));
}

TEST_F(DefenderHoldTest, LeavingTheCourtRestoresTheStartPoseWithTheKeptRotationAsWorld) {
    const Vector3 start = holder->transform().position();
    // Moved and turned away from the start, so that a restored pose cannot be mistaken for one
    // that was left alone.
    holder->transform().setPosition({3, 0, 3});
    holder->transform().setLocalEulerAngles({0, 80, 0});
    holder->setActive(false);
    EXPECT_EQ(holder->transform().position(), start);
    EXPECT_LT(worldYawFrom(120), 0.01f) << "the world rotation it started with";

    holder->setActive(true);
    holder->transform().setLocalEulerAngles({0, 30, 0});
    hold->SetForHold();
    holder->setActive(false);
    // The kept 30 degrees are set as a world yaw, so the defender ends at 30 and not at the 120 it
    // started with.
    EXPECT_LT(worldYawFrom(30), 0.01f) << "SetForHold's local rotation, applied as world";
}

// The start pose has not been kept yet when the object is turned off, so there is nothing to put
// back.
TEST_F(DefenderHoldTest, TurnedOffBeforeItsFirstFrameADefenderStaysWhereItStands) {
    GameObject& late = engine.scene()->createObject("Late Holder");
    late.transform().setPosition({2, 0, 5});
    late.addComponent<Animator>(figureController());
    late.addComponent<LookAt>().target = *raiderObject;
    late.addComponent<TeamBDefendPlayer>().target = *raiderObject;
    late.setActive(false);
    EXPECT_EQ(late.transform().position(), Vector3(2, 0, 5)) << "not sent to the origin";
}

TEST_F(DefenderHoldTest, EveryTouchOfALimitStandsTheDefenderEvenDuringAHold) {
    GameObject& limit = engine.scene()->createObject("Limit Line");
    limit.setTag("Limit");
    limit.addComponent<BoxCollider>();
    GameObject& line = *lines.at("Center");
    // A line without the limit's role, for contrast: touching it must not fire Idle.
    auto touchHolder = [&](GameObject& other) {
        Contact contact{*holder->getComponent<Collider>(), *other.getComponent<Collider>(), {}, {}};
        // Hands the contact straight to the defender, with no need for the colliders to meet in
        // the physics.
        engine.scene()->call(*hold, "contact", [&] { hold->onContactBegin(contact); });
    };
    touchHolder(limit);
    EXPECT_TRUE(took(*anim, "Idle"));
    touchHolder(line);
    EXPECT_FALSE(took(*anim, "Idle"));
    raiderAt(1.5f);
    ASSERT_TRUE(took(*anim, "Hold"));
    touchHolder(limit);
    // Touched twice, as a repeat during the hold must be harmless and still leave Idle set.
    touchHolder(limit);
    EXPECT_TRUE(took(*anim, "Idle"));
}

TEST_F(DefenderHoldTest, TheHoldsAnimationEventsReachTheDefender) {
    EXPECT_EQ(holder->sendMessage("SetForHold"), 1);
    EXPECT_TRUE(holder->getComponent<LookAt>()->enabled());
    // 3 is below 16, so the hold sent next lands.
    engine.random().queueInt(3);
    holder->sendMessage("HoldSeccess");
    EXPECT_TRUE(player->isCatched);
    holder->sendMessage("ResetAfterHold");
    EXPECT_TRUE(hold->isRoutineRunning("ResetAfterHoldD"));
    holder->transform().setPosition({2, 0, 2});
    holder->sendMessage("ResetPosition");
    // The defender has no offset from its parent, so its start position is the spot's.
    EXPECT_EQ(holder->transform().position(), kSpot);
}

}  // namespace
}  // namespace kr::test
