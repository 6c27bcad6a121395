/*
 * Tries two behaviours on their own in a bare scene of two objects: HoldReach, which decides
 * whether a hold lands and who hears of it, and RaidCloser, which ends a raid once.
 */
#include <gtest/gtest.h>

#include "scenes/match/behaviours/HoldReach.h"
#include "scenes/match/behaviours/RaidCloser.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// Counts the hold landings it is sent.
class Holder : public Behaviour {
public:
    explicit Holder(GameObject& owner) : Behaviour(owner) {
        // The operation is found by this exact spelling, so it has to match the name HoldReach
        // sends.
        defineOperation("HoldSeccess", [this] { ++landed; });
    }
    int landed = 0;
};

class RaidGlueTest : public MatchFixture {
protected:
    GameObject* raider = nullptr;
    GameObject* defender = nullptr;
    void SetUp() override {
        engine.scenes().registerScene(9, "Glue", [this](Scene& s) {
            raider = &s.createObject("Raider");
            defender = &s.createObject("Defender");
        });
        // Loading runs the function registered above, which sets both pointers before a test body
        // uses them.
        engine.scenes().loadNow(9);
    }
};

TEST_F(RaidGlueTest, AHoldLandsOnlyOnARaiderStillWithinReach) {
    auto& chain = defender->addComponent<Holder>();
    auto& grab = defender->addComponent<Holder>();
    auto& reach = defender->addComponent<HoldReach>();
    reach.target = *raider;
    reach.reach = 1.1f;
    // The reach itself is already too far: 1.05 lands, 1.1 does not. One landing heard by two
    // holders makes the sum of 2 below.
    for (const auto& [z, lands] : {std::pair{1.05f, true}, {1.1f, false}, {3.0f, false}}) {
        raider->transform().setPosition({0, 0, z});
        defender->sendMessage("HoldReach");
        EXPECT_EQ(reach.grabbed(), lands) << z;
    }
    EXPECT_EQ(chain.landed + grab.landed, 2) << "without a receiver every holder hears it";
    reach.receiver = grab;
    raider->transform().setPosition({0, 0, 0.5f});
    defender->sendMessage("HoldReach");
    EXPECT_EQ(grab.landed, 2);
    EXPECT_EQ(chain.landed, 1) << "with one, only the receiver lands it";
}

TEST_F(RaidGlueTest, AHeldRaidClosesOnceAfterTheFallAndATimedOutOneAtOnce) {
    bool caught = false;
    int closed = 0;
    auto& closer = raider->addComponent<RaidCloser>();
    closer.isCaught = [&] { return caught; };
    closer.completeRaid = [&] { ++closed; };
    // Lets the new closer run while nobody is caught, before the hold is set.
    frames(2);
    caught = true;
    closer.TimeUp();
    EXPECT_EQ(closed, 0) << "a held raider waits for its fall";
    seconds(1.2);
    EXPECT_EQ(closed, 0);
    // The raid closes between 1.2 and 1.4 seconds after the time ran out.
    seconds(0.2);
    EXPECT_EQ(closed, 1);
    seconds(3);
    EXPECT_EQ(closed, 1) << "once";

    // Switching the object off and on readies the closer to close again. Of the two calls below
    // only one counts, taking the total from 1 to 2.
    raider->setActive(false);  // the next raid
    raider->setActive(true);
    caught = false;
    closer.TimeUp();
    closer.TimeUp();
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace kr::test
