/*
 * Tests the court's trigger zones by telling them which collider enters, stays in or leaves them,
 * then reading the defenders' states and the fields the zones share with the raider. A side zone
 * writes its direction into moveDirection and latches itself; a centre zone reads that direction
 * to choose its switches, overwrites it and clears the latch of its listed side zones. The idle
 * zone instead counts the time the raider stands still in it and sends one defender. Most tests
 * call standAll() between entries so that a state left by an earlier entry can't pass for a new
 * one. The last test lets the physics step raise the events instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defence/CenterField.h"
#include "defence/FieldCollider.h"
#include "defence/FieldColliderClose.h"
#include "defence/HoldOnIdle.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/raid/PlayerRaidFixture.h"

namespace kr::test {
namespace {

// Zones on the court during the player's raid, told by hand which object
// enters, stays in or leaves them. Team A's first court player stands in for
// another object of the player's side: tagged "Player", not named "Raider".
class FieldZoneTest : public PlayerRaidFixture {
protected:
    GameObject* teammate = nullptr;

    void SetUp() override {
        startPlayerRaid();
        raiderObject->transform().setPosition({0, 0, 2});
        teammate = a.courtPlayers[0];
        teammate->setTag("Player");
        // colliderOf() dereferences the first Collider it finds, so an object passed to it needs
        // one.
        teammate->addComponent<CapsuleCollider>().radius = kFigureRadius;
    }

    // The trigger box goes on before the zone component, so the zone joins an object that already
    // has its collider.
    template <class Zone>
    Zone& zone(const char* name, Vector3 at) {
        GameObject& o = engine.scene()->createObject(name);
        o.transform().setPosition(at);
        BoxCollider& box = o.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        return o.addComponent<Zone>();
    }
    // Keeps the order given, which matters where a zone breaks a tie by list position.
    std::vector<Ref<GameObject>> slots(std::vector<int> list) {
        std::vector<Ref<GameObject>> refs;
        for (int slot : list) refs.push_back(defender(slot));
        return refs;
    }
    // The states of the given slots, e.g. "Back Front Idle".
    std::string states(std::vector<int> list) {
        std::string s;
        for (int slot : list) {
            if (!s.empty()) s += ' ';
            s += stateOf(ncp(slot));
        }
        return s;
    }
    // Puts all seven slots in Idle, so whatever states() reports afterwards comes from the next
    // event.
    void standAll() {
        for (int slot = 0; slot < 7; ++slot) ncp(slot).Idle();
    }
    Collider& colliderOf(GameObject& o) { return *o.getComponent<Collider>(); }

    // Delivers the event by hand, so the collider need not overlap the zone or even be near it.
    void enter(Behaviour& zone, Collider& other) {
        engine.scene()->call(zone, "trigger enter", [&] { zone.onTriggerEnter(other); });
    }
    void enter(Behaviour& zone) { enter(zone, raiderCollider()); }
    void stay(Behaviour& zone, Collider& other) {
        engine.scene()->call(zone, "trigger stay", [&] { zone.onTriggerStay(other); });
    }
    void exit(Behaviour& zone, Collider& other) {
        engine.scene()->call(zone, "trigger exit", [&] { zone.onTriggerExit(other); });
    }
    // One physics step a frame with the raider standing in `zone`.
    void standIn(Behaviour& zone, int steps) {
        for (int i = 0; i < steps; ++i) {
            // The frame runs before the stay is told, so time has moved on between one stay and
            // the next.
            frames(1);
            stay(zone, raiderCollider());
        }
    }
};

// The latch blocks the whole action, direction included: moveDirection is set to 7 before the
// second entry and must still be 7 after it. Entering the centre zone clears isActionCalled on the
// side zones in its fieldColliders list, and the third entry then acts like the first.
TEST_F(FieldZoneTest, ASideZoneActsOnTheRaidersFirstEntryUntilACentreZoneReArmsIt) {
    auto& side = zone<FieldCollider>("Side", {-3, 0, 2});
    side.goBackPlayers = slots({0, 1});
    side.goFrontPlayers = slots({2});
    side.direction = 2;
    auto& centre = zone<CenterField>("Centre", {0, 0, 2});
    centre.myType = 1;
    centre.fieldColliders = {side};

    enter(side);
    EXPECT_EQ(states({0, 1, 2}), "Back Back Front");
    EXPECT_EQ(player->moveDirection, 2);
    EXPECT_TRUE(side.isActionCalled);

    standAll();
    player->moveDirection = 7;
    enter(side);
    EXPECT_EQ(states({0, 1, 2}), "Idle Idle Idle");
    EXPECT_EQ(player->moveDirection, 7) << "not even the direction";

    enter(centre);
    EXPECT_FALSE(side.isActionCalled);
    standAll();
    enter(side);
    EXPECT_EQ(states({0, 1, 2}), "Back Back Front");
}

// Each impostor passes one half of the check: the teammate has the tag without the name, the
// namesake has the name without the tag. Both must be ignored by both kinds of zone.
TEST_F(FieldZoneTest, OnlyTheRaiderByNameAndTagSetsOffSideAndCentreZones) {
    auto& side = zone<FieldCollider>("Side", {-3, 0, 2});
    side.goFrontPlayers = slots({0});
    auto& centre = zone<CenterField>("Centre", {0, 0, 2});
    centre.centerPlayers = slots({1});
    centre.fieldColliders = {side};
    GameObject& namesake = engine.scene()->createObject("Raider");
    namesake.setTag("Enemy");
    namesake.addComponent<CapsuleCollider>();

    for (GameObject* impostor : {teammate, &namesake}) {
        // The latch is set to the opposite of what the next entry would leave, here true before
        // the centre zone and below false before the side zone, so a wrongly accepted entry shows.
        side.isActionCalled = true;
        enter(centre, colliderOf(*impostor));
        EXPECT_TRUE(side.isActionCalled) << impostor->name() << " re-armed the side zone";
        side.isActionCalled = false;
        enter(side, colliderOf(*impostor));
        EXPECT_FALSE(side.isActionCalled) << impostor->name() << " set off the side zone";
    }
    EXPECT_EQ(states({0, 1}), "Idle Idle");
}

// Types 1 and 3 send the right and left lists to Front whatever side is tried here. Type 0 depends
// on moveDirection: from 2 the right list goes Back and the left Front, from 1 the reverse, and
// from 0 or 3 neither moves. The centre list goes Back in every row.
TEST_F(FieldZoneTest, ACentreZoneSwitchesByItsTypeAndTheSideTheRaiderCameFrom) {
    struct Case {
        int myType;
        int cameFrom;
        const char* rightLeftCentre;
    };
    const Case cases[] = {
        {1, 0, "Front Front Back"}, {3, 2, "Front Front Back"}, {0, 2, "Back Front Back"},
        {0, 1, "Front Back Back"},  {0, 0, "Idle Idle Back"},   {0, 3, "Idle Idle Back"},
    };
    auto& centre = zone<CenterField>("Centre", {0, 0, 2});
    centre.rightPlayers = slots({0});
    centre.leftPlayers = slots({1});
    centre.centerPlayers = slots({2});
    centre.direction = 1;  // the side read is the one the raider brought in, not this
    // Moving playerRaid to x 3 keeps the raider's local x of 0.75 apart from its world x, so xPos
    // shows which one was read.
    playerRaid->transform().setPosition({3, 0, 0});
    raiderObject->transform().setLocalPosition({0.75f, 0, 2});
    for (const Case& c : cases) {
        standAll();
        centre.myType = c.myType;
        // The zone overwrote moveDirection with 1 on the previous pass, so the side has to be set
        // again for each case.
        player->moveDirection = c.cameFrom;
        enter(centre);
        EXPECT_EQ(states({0, 1, 2}), c.rightLeftCentre) << c.myType << " from " << c.cameFrom;
        EXPECT_EQ(player->moveDirection, 1);
        EXPECT_FLOAT_EQ(player->xPos, 0.75f) << "the raider's local x";
    }
}

// Shows the order of the switches inside one entry, since the last one wins. With type 1 the
// centre list goes last: both slots get Front, then Back. With type 0 the centre list goes first:
// from side 1, slot 0 gets Back and then Front from the right list, while slot 1 ends Back from
// the left list.
TEST_F(FieldZoneTest, ADefenderInTwoListsOfACentreZoneEndsInTheLaterSwitch) {
    struct Case {
        int myType;
        int cameFrom;
        const char* states;  // of slots 0 and 1
    };
    const Case cases[] = {{1, 0, "Back Back"}, {0, 1, "Front Back"}, {0, 2, "Back Front"}};
    auto& centre = zone<CenterField>("Centre", {0, 0, 2});
    centre.rightPlayers = slots({0});
    centre.leftPlayers = slots({1});
    centre.centerPlayers = slots({0, 1});
    for (const Case& c : cases) {
        standAll();
        centre.myType = c.myType;
        player->moveDirection = c.cameFrom;
        enter(centre);
        EXPECT_EQ(states({0, 1}), c.states) << c.myType << " from " << c.cameFrom;
    }
}

// The close zone has no latch, so a repeated entry switches the defenders again. It needs the
// "Player" tag and a kr::Test component on the entering object, and writes its myType into that
// component's direction. Left goes Back and right goes Front.
TEST_F(FieldZoneTest, ACloseZoneActsOnEveryEntryOfAMarkedPlayerSideObject) {
    auto& close = zone<FieldColliderClose>("Close", {0, 0, 3});
    close.leftPlayers = slots({0});
    close.rightPlayers = slots({1});
    close.myType = 4;

    enter(close);
    EXPECT_EQ(raiderObject->getComponent<kr::Test>()->direction, 4);
    EXPECT_EQ(states({0, 1}), "Back Front");
    standAll();
    enter(close);
    EXPECT_EQ(states({0, 1}), "Back Front") << "no latch";

    standAll();
    enter(close, colliderOf(*teammate));
    EXPECT_EQ(states({0, 1}), "Idle Idle") << "no marker, no switch";
    auto& marker = teammate->addComponent<kr::Test>();
    enter(close, colliderOf(*teammate));
    EXPECT_EQ(marker.direction, 4) << "the name is not asked";
    EXPECT_EQ(states({0, 1}), "Back Front");

    standAll();
    // This defender carries the marker but lacks the tag, so the tag alone is what keeps it out.
    defender(6).addComponent<kr::Test>();
    enter(close, colliderOf(defender(6)));
    EXPECT_EQ(states({0, 1}), "Idle Idle") << "not tagged Player";
}

// An idle zone at z 2 listing slots 0, 1 and 2 at 3, 5 and 5 metres from it.
class FieldZoneIdleTest : public FieldZoneTest {
protected:
    HoldOnIdle* idle = nullptr;

    void SetUp() override {
        FieldZoneTest::SetUp();
        idle = &zone<HoldOnIdle>("Idle Zone", {0, 0, 2});
        idle->joystick = *stick;
        idle->players = slots({0, 1, 2});
        // Offsets from the zone are (0, 3), (3, 4) and (-4, -3) in x and z, giving 3, 5 and 5;
        // slots 1 and 2 tie on purpose.
        defender(0).transform().setPosition({0, 0, 5});
        defender(1).transform().setPosition({3, 0, 6});
        defender(2).transform().setPosition({-4, 0, -1});
    }
    // Lists as digits the slots whose animator was told to run since the last call, in slot order;
    // an empty string means nobody was sent. Asking uses the answer up, so a second call without a
    // new run returns nothing.
    std::string runners() {
        std::string sent;
        for (int slot = 0; slot < 7; ++slot)
            if (took(defenderAnim(slot), "Run")) sent += std::to_string(slot);
        return sent;
    }
};

// After 120 stays the count has not yet passed the limit; two more take it over. Slots 1 and 2 are
// equally far, and the earlier in the list is kept, so closestPlayer holds the farthest defender.
// canHoldMe then blocks further sends for the next 200 steps.
TEST_F(FieldZoneIdleTest, StandingStillOverTwoSecondsSendsTheFarthestListedDefenderOnce) {
    standIn(*idle, 120);
    EXPECT_EQ(runners(), "");
    standIn(*idle, 2);
    EXPECT_EQ(runners(), "1") << "the first of the two farthest";
    EXPECT_EQ(stateOf(ncp(1)), "Run");
    EXPECT_TRUE(defender(1).getComponent<LookAt>()->enabled());
    EXPECT_EQ(idle->closestPlayer.get(), &defender(1));
    EXPECT_TRUE(idle->canHoldMe);
    standIn(*idle, 200);
    EXPECT_EQ(runners(), "");
}

// The limit is strict and is tested before the step's time is added: at exactly 2.0 the stay only
// raises the count, and the next stay finds it above 2.0 and sends.
TEST_F(FieldZoneIdleTest, ACountOfExactlyTwoSecondsStillCounts) {
    idle->timerDuration = 2.0f;
    standIn(*idle, 1);
    EXPECT_EQ(runners(), "");
    EXPECT_GT(idle->timerDuration, 2.0f);
    standIn(*idle, 1);
    EXPECT_EQ(runners(), "1");
}

// Rest has a tolerance rather than being exact zero. The pair (7e-6, 7e-6) has a length of about
// 9.9e-6 and still counts, while 2e-5 on one axis sets the count back to 0.
TEST_F(FieldZoneIdleTest, AnyDeflectionOfTheJoystickBeyondRestRestartsTheCount) {
    struct Case {
        Vector2 value;
        bool counts;
    };
    const Case cases[] = {{{0, 0}, true},      {{0, 9e-6f}, true},  {{7e-6f, 7e-6f}, true},
                          {{2e-5f, 0}, false}, {{0, -0.5f}, false}, {{1, 0}, false}};
    for (const Case& c : cases) {
        idle->timerDuration = 1;
        if (c.value == Vector2::zero())
            releaseStick();
        else
            holdStick(c.value);
        standIn(*idle, 1);
        if (c.counts)
            EXPECT_GT(idle->timerDuration, 1.0f) << c.value.x << ", " << c.value.y;
        else
            EXPECT_EQ(idle->timerDuration, 0.0f) << c.value.x << ", " << c.value.y;
    }
}

// Two separate resets: the joystick clears only timerDuration, while an exit clears both the count
// and canHoldMe. Hence 200 still steps after the stick is released send nobody, but 125 steps
// after the exit send slot 1 again.
TEST_F(FieldZoneIdleTest, TheJoystickRestartsTheCountButOnlyLeavingTheZoneReArmsIt) {
    standIn(*idle, 125);
    ASSERT_EQ(runners(), "1");
    holdStick({0.5f, 0});
    standIn(*idle, 1);
    releaseStick();
    EXPECT_TRUE(idle->canHoldMe);
    standIn(*idle, 200);
    EXPECT_EQ(runners(), "") << "still sent";

    exit(*idle, colliderOf(*teammate));  // anything leaving counts
    EXPECT_FALSE(idle->canHoldMe);
    EXPECT_EQ(idle->timerDuration, 0.0f);
    standIn(*idle, 125);
    EXPECT_EQ(runners(), "1");
}

TEST_F(FieldZoneIdleTest, OnlyAFreeRaiderIsCountedAndSentTo) {
    for (int i = 0; i < 200; ++i) stay(*idle, colliderOf(*teammate));
    EXPECT_EQ(idle->timerDuration, 0.0f) << "not the raider";
    player->isCatched = true;
    standIn(*idle, 200);
    EXPECT_EQ(runners(), "") << "a held raider is never sent a defender";
    EXPECT_FALSE(idle->canHoldMe);
}

// A defender at distance 0 is never chosen, so closestPlayer stays empty and canHoldMe stays false
// even though the time has run out. An emptied list must likewise send nobody.
TEST_F(FieldZoneIdleTest, WithEveryListedDefenderOnTheZoneNobodyIsSent) {
    raiderObject->transform().setPosition(kRaiderStart);  // stays are told by hand
    for (int slot : {0, 1, 2}) defender(slot).transform().setPosition({0, 0, 2});
    standIn(*idle, 200);
    EXPECT_EQ(runners(), "");
    EXPECT_FALSE(idle->canHoldMe);
    EXPECT_FALSE(idle->closestPlayer);
    idle->players.clear();
    standIn(*idle, 10);
    EXPECT_EQ(runners(), "");
}

// The same zones, set off by the physics step as the raider is carried
// from zone to zone.
TEST_F(FieldZoneTest, ARaiderWalkingThroughTheZonesMovesTheDefenders) {
    // Gives the engine its physics world, so that frames() raises the trigger events that the
    // other tests deliver by hand.
    engine.setPhysics(&engine.physics());
    auto& side = zone<FieldCollider>("Side", {-3, 0, 2});
    side.goFrontPlayers = slots({0});
    side.direction = 2;
    auto& centre = zone<CenterField>("Centre", {0, 0, 2});
    centre.rightPlayers = slots({1});
    centre.leftPlayers = slots({2});
    centre.centerPlayers = slots({3});
    centre.fieldColliders = {side};
    centre.direction = 0;
    auto& idle = zone<HoldOnIdle>("Idle Zone", {4, 0, 2});
    idle.joystick = *stick;
    idle.players = slots({4, 5});
    defender(5).transform().setPosition({4, 0, 9});
    raiderObject->transform().setPosition(kRaiderStart);
    // One frame with the raider at its start position, before it is carried into the first zone.
    frames(1);

    raiderObject->transform().setPosition({-3, 0, 2});
    frames(1);
    EXPECT_EQ(states({0}), "Front");
    EXPECT_EQ(player->moveDirection, 2);

    // The side zone left moveDirection at 2, so the right list goes Back and the left Front, as in
    // the row for type 0 from side 2. The zone boxes are 2 wide at x -3, 0 and 4, so the raider is
    // in one at a time.
    raiderObject->transform().setPosition({0, 0, 2});
    frames(1);
    EXPECT_EQ(states({1, 2, 3}), "Back Front Back") << "came from side 2";
    EXPECT_FALSE(side.isActionCalled);

    raiderObject->transform().setPosition({4, 0, 2});
    // Slot 5 stands 7 metres from the idle zone and is the farther of the two listed, so it is the
    // one sent.
    frames(125);
    EXPECT_EQ(stateOf(ncp(5)), "Run");
    EXPECT_TRUE(idle.canHoldMe);
    raiderObject->transform().setPosition(kRaiderStart);
    frames(1);
    EXPECT_FALSE(idle.canHoldMe) << "the raider left";
}

}  // namespace
}  // namespace kr::test
