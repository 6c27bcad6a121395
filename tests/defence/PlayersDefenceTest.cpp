/*
 * Tests the player's defenders against a computer raider: the marker and tap on a single defender,
 * the group hold and the defence joystick. Distance decides when a marker shows, a tap on a shown
 * marker arms the defender, and an armed defender holds once the raider is close enough. The group
 * tests instead time when each animator enters its hold, and the joystick test checks the pose
 * left by a release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defence/JoystickP.h"
#include "defence/TeamAdefendController.h"
#include "platform/ui/Joystick.h"
#include "tests/raid/ComputerRaidFixture.h"

namespace kr::test {
namespace {

class PlayersDefenceTest : public ComputerRaidFixture {
protected:
    GameObject* defender = nullptr;
    TeamADefendPlayer* defence = nullptr;
    Animator* anim = nullptr;

    void SetUp() override {
        startComputerRaid();
        defender = a.courtPlayers[0];
        defence = defender->getComponent<TeamADefendPlayer>();
        anim = defender->getComponent<Animator>();
        // The seven stand in a row at z -5, x from -3 to 3. The first then moves to the origin, so
        // the z given to raiderAt() is its distance from the raider.
        for (std::size_t i = 0; i < 7; ++i)  // everyone far from the raider
            a.courtPlayers[i]->transform().setPosition({static_cast<float>(i) - 3, 0, -5});
        defender->transform().setPosition({0, 0, 0});
        raiderAt(10);
    }
    void raiderAt(float z) {
        raiderObject->transform().setPosition({0, 0, z});
        // The defender needs an update to see the new distance before a test reads the marker or
        // taps.
        frames(1);
    }
    bool markerShown() const { return defence->tetra->activeSelf(); }
    Color shownColour() const {
        return defence->tetra->getComponent<Renderer>()->drawnMaterial(0)->color;
    }
};

TEST_F(PlayersDefenceTest, TheMarkerShowsOnlyStrictlyWithinReach) {
    raiderAt(2.0f);
    EXPECT_FALSE(markerShown()) << "exactly at holdDistance";
    // With no marker showing, a tap has no effect.
    defender->getComponent<TeamADefendPlayer>()->onTapped();
    EXPECT_FALSE(defence->isHoldPressed);
    raiderAt(1.99f);
    EXPECT_TRUE(markerShown());
    defence->onTapped();
    EXPECT_TRUE(defence->isHoldPressed);
    // The animator may or may not have used up the trigger yet, so either sign of the run is
    // accepted.
    EXPECT_TRUE(anim->isTriggerSet("Run") || anim->currentStateName() == "Run");
    EXPECT_TRUE(defender->getComponent<LookAt>()->enabled());
}

TEST_F(PlayersDefenceTest, ATappedDefenderHoldsOnceCloserThanOne) {
    raiderAt(1.5f);
    defence->onTapped();
    frames(1);
    raiderAt(1.0f);
    EXPECT_NE(anim->currentStateName(), "Hold") << "exactly 1.0 starts no hold";
    raiderAt(0.9f);
    frames(1);
    EXPECT_EQ(anim->currentStateName(), "Hold");
}

// The tap is dropped, not stored: made at 10 metres without a marker, it starts no hold when the
// raider later comes to 0.5.
TEST_F(PlayersDefenceTest, ATapOnAnUnmarkedDefenderIsForgotten) {
    defence->onTapped();
    raiderAt(0.5f);
    frames(1);
    EXPECT_FALSE(defence->isHoldPressed);
    EXPECT_NE(anim->currentStateName(), "Hold");
}

// Touched() overrides the distance rule for both marker and tap. ResetAfterHold() restores the
// colour and flags at once, but the marker is hidden by the following frame's update, which finds
// the raider 10 metres away.
TEST_F(PlayersDefenceTest, ATouchedDefenderIsRedAndTappableFromAfarUntilReset) {
    defence->Touched();
    frames(1);
    EXPECT_TRUE(markerShown());
    EXPECT_EQ(shownColour(), Color::red());
    defence->onTapped();
    EXPECT_TRUE(defence->isHoldPressed) << "10 m away";
    defence->ResetAfterHold();
    EXPECT_EQ(shownColour(), markerColour);
    EXPECT_FALSE(defence->GotTouched);
    EXPECT_FALSE(defence->isHoldPressed);
    frames(1);
    EXPECT_FALSE(markerShown());
}

TEST_F(PlayersDefenceTest, ResetPutsTheDefenderBackAndUsesTheLocalStartRotationAsWorld) {
    // The start pose was taken when the defender first became active.
    defender->transform().setPosition({4, 0, -1});
    defender->transform().setRotation(Quaternion::euler({0, 90, 0}));
    defence->ResetAfterHold();
    // The position goes back to the stored start, not to where the defender stood before the
    // reset, (4, 0, -1).
    EXPECT_EQ(defender->transform().position(), defence->startPosition);
    EXPECT_LT(angleBetween(defender->transform().rotation(), defence->startRotation), 0.01f);
    EXPECT_FALSE(defender->getComponent<LookAt>()->enabled());
}

// Deactivating the defender must undo the tap and the red colour without any further frame.
TEST_F(PlayersDefenceTest, HidingTheDefenceUndoesTapsMarkersAndPoses) {
    defence->Touched();
    defence->onTapped();
    gamePlay->setActive(false);
    defender->setActive(false);
    EXPECT_FALSE(defence->isHoldPressed);
    EXPECT_EQ(shownColour(), markerColour);
}

TEST_F(PlayersDefenceTest, CheckHoldSuccessSendsTheDefenderAgainAndFellsARaidingRaider) {
    Animator& raider = *raiderObject->getComponent<Animator>();
    frames(1);
    ASSERT_EQ(raider.currentStateName(), "Raid");
    defence->CheckHoldSuccess();
    EXPECT_TRUE(anim->isTriggerSet("Run"));
    EXPECT_TRUE(raider.isTriggerSet("Fall"));
    // No frame has run since the first call, so its Run trigger is still set and would hide
    // whether the second call sets it again.
    anim->resetTrigger("Run");
    defence->HoldSeccess();
    EXPECT_TRUE(cpu->isCatched);
    defence->CheckHoldSuccess();
    EXPECT_FALSE(anim->isTriggerSet("Run")) << "a caught raider is not chased";
}

TEST_F(PlayersDefenceTest, HoldEventsOfTheAnimationReachTheDefence) {
    // The method is found by this string, so it must match the method's spelling exactly.
    defender->sendMessage("HoldSeccess");
    EXPECT_TRUE(cpu->isCatched);
    EXPECT_EQ(scoreA->tacklePoint, 1);
}

// The group hold: which entries fire "Hold" when.
class GroupHoldTest : public PlayersDefenceTest {
protected:
    TeamAdefendController* group = nullptr;
    std::vector<std::pair<double, int>> fired;  // (seconds since Hold, entry)

    // Entry i is the animator of court player i, so the entry numbers in fired are also player
    // indices.
    void useEntries(int n) {
        group = &engine.scene()->createObject("Group Hold").addComponent<TeamAdefendController>();
        for (int i = 0; i < n; ++i)
            group->selectedAnims.push_back(
                *a.courtPlayers[static_cast<std::size_t>(i)]->getComponent<Animator>());
    }
    // Records when each entry's animator enters its hold.
    void holdAndWatch(double seconds) {
        const double t0 = engine.time().gameTime();
        std::vector<bool> seen(group->selectedAnims.size(), false);
        group->Hold();
        for (double t = 0; t < seconds; t += kFrame) {
            frames(1);
            for (std::size_t i = 0; i < seen.size(); ++i)
                if (!seen[i] && group->selectedAnims[i]->currentStateName() == "Hold") {
                    // Each entry is recorded once, at its first frame in Hold. Time is read after
                    // the frame, so a record can lag the trigger slightly, which the tests' 0.03
                    // tolerance absorbs.
                    seen[i] = true;
                    fired.push_back({engine.time().gameTime() - t0, static_cast<int>(i)});
                }
        }
    }
};

// The queued 2 makes entry 2 the one that holds at once. The routine waits 0.5 seconds and then
// walks the list in steps of 0.2: entry 0 at 0.5, entry 1 at 0.7, entry 2's turn at 0.9 passes
// without a second hold, entry 3 at 1.1. The last wait ends at about 1.3, inside the 1.5 watched.
TEST_F(GroupHoldTest, OneAtRandomAtOnceThenTheOthersAFifthApart) {
    useEntries(4);
    engine.random().queueInt(2);
    holdAndWatch(1.5);
    ASSERT_EQ(fired.size(), 4u);
    const std::vector<std::pair<double, int>> want = {{0.0, 2}, {0.5, 0}, {0.7, 1}, {1.1, 3}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(fired[i].second, want[i].second);
        EXPECT_NEAR(fired[i].first, want[i].first, 0.03) << "entry " << want[i].second;
    }
    EXPECT_FALSE(group->isRoutineRunning("OthersHold"));
}

// The chosen entry's turn still costs its wait, so the routine lasts 0.7 seconds: running at 0.6,
// finished at 0.75.
TEST_F(GroupHoldTest, ASingleEntryHoldsAtOnceAndTheRoutineJustWaits) {
    useEntries(1);
    holdAndWatch(0.6);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0].first, 0.0, 0.03);
    EXPECT_TRUE(group->isRoutineRunning("OthersHold")) << "0.5 then 0.2 seconds";
    seconds(0.15);
    EXPECT_FALSE(group->isRoutineRunning("OthersHold"));
}

// With no entries there is nothing to pick, and the routine must not start either.
TEST_F(GroupHoldTest, AnEmptyGroupHoldsNobody) {
    useEntries(0);
    group->Hold();
    EXPECT_FALSE(group->isRoutineRunning("OthersHold"));
}

// The second argument is written to as well: it starts as the two old entries and ends equal to
// from.
TEST_F(GroupHoldTest, SelectingAGroupReplacesBothLists) {
    useEntries(2);
    std::vector<Ref<Animator>> from = {*a.courtPlayers[5]->getComponent<Animator>()};
    std::vector<Ref<Animator>> to = group->selectedAnims;
    group->SelectDefendPlayers(from, to);
    EXPECT_EQ(group->selectedAnims, from);
    EXPECT_EQ(to, from);
}

TEST_F(PlayersDefenceTest, ReleasingTheDefenceJoystickStandsEachDefenderFacingAhead) {
    GameObject& stickObject = engine.scene()->createObject("Defence Stick");
    // Kept inactive until the animators are listed, so the steering comes to life with its full
    // list.
    stickObject.setActive(false);
    auto& stick = stickObject.addComponent<Joystick>();
    auto& steer = stickObject.addComponent<JoystickP>();
    for (int i = 0; i < 3; ++i) {
        steer.animators.push_back(
            *a.courtPlayers[static_cast<std::size_t>(i)]->getComponent<Animator>());
        a.courtPlayers[static_cast<std::size_t>(i)]->transform().setLocalEulerAngles({0, 40, 0});
    }
    stickObject.setActive(true);
    stick.onDrag.raise();  // as the stick does while dragged, value (0, 0) here
    // Walk is set by hand after the drag, so the zero read below can only come from the release.
    for (const Ref<Animator>& anim : steer.animators) anim->setFloat("Walk", 0.7f);
    stick.onRelease.raise();
    for (const Ref<Animator>& anim : steer.animators) {
        EXPECT_EQ(anim->getFloat("Walk"), 0.0f);
        EXPECT_EQ(anim->getFloat("Side Walk"), 0.0f);
        EXPECT_TRUE(anim->isTriggerSet("Idle"));
        // The release clears the 40 degree turn given above, in local space.
        EXPECT_LT(angleBetween(anim->transform().localRotation(), Quaternion::identity()), 0.01f);
    }
}

}  // namespace
}  // namespace kr::test
