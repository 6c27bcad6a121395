#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace kr::test::physics {
namespace {

using TriggerTest = PhysicsTest;

std::vector<std::uint64_t> span(std::uint64_t first, std::uint64_t last) {
    std::vector<std::uint64_t> out;
    for (std::uint64_t f = first; f <= last; ++f) out.push_back(f);
    return out;
}

TEST_F(TriggerTest, EnterOnTheFirstStepStayOnEveryStepExitWhenTheOverlapEnds) {
    // The zone spans z 1.55..2.45; a capsule of 0.3 m overlaps it from
    // z 1.3 to z 2.7, walking 0.1 m a frame from z 0.
    GameObject& raider = figure("Raider", "Player", {0, 0, 0});
    GameObject& field = zone("Field", {0, 1, 2.0f}, {4, 2, 0.9f});
    listen(field);
    listen(raider);
    const std::uint64_t start = frameCount();

    walk(raider, {0, 0, 4.0f}, 40);
    EXPECT_EQ(framesOf("Field enter Raider/Player"), std::vector<std::uint64_t>{start + 13});
    EXPECT_EQ(framesOf("Field stay Raider/Player"), span(start + 13, start + 27));
    EXPECT_EQ(framesOf("Field exit Raider/Player"), std::vector<std::uint64_t>{start + 28});
    // The figure hears the same of the zone.
    EXPECT_EQ(framesOf("Raider enter Field/Untagged"), std::vector<std::uint64_t>{start + 13});
    EXPECT_EQ(framesOf("Raider stay Field/Untagged").size(), 15u);
    EXPECT_EQ(framesOf("Raider exit Field/Untagged"), std::vector<std::uint64_t>{start + 28});
}

TEST_F(TriggerTest, ZoneIsNeverPushedAndPushesNothing) {
    GameObject& b = ball("Ball", {0, 3, 0});
    zone("Field", {0, 1, 0}, {4, 2, 4});
    listen(b);
    frames(80);  // falls right through
    EXPECT_LT(b.transform().position().y, -1.0f);
    EXPECT_EQ(count("Ball enter Field/Untagged"), 1);
    EXPECT_EQ(count("Ball exit Field/Untagged"), 1);
}

// An object that goes away while inside a zone leaves it: one exit, to the
// side that stays, and no stay after it. An object destroyed in an update
// leaves at the end of that frame, while it can still be read; one that was
// switched off leaves at the next step.
TEST_F(TriggerTest, LeavingTheWorldExitsItsZones) {
    enum class Going { Deactivated, Destroyed, ColliderDisabled };
    struct Case {
        const char* what;
        bool zoneGoes;  // else the figure goes
        Going how;
        std::uint64_t exitDelay;  // frames after the one that made it go
    };
    const Case cases[] = {
        {"figure deactivated", false, Going::Deactivated, 1},
        {"figure destroyed", false, Going::Destroyed, 0},
        {"figure's collider disabled", false, Going::ColliderDisabled, 1},
        {"zone deactivated", true, Going::Deactivated, 1},
        {"zone destroyed", true, Going::Destroyed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hearing_.clear();
        loadEmptyScene();
        GameObject& field = zone("Field", {0, 1, 0}, {4, 2, 4});
        GameObject& raider = figure("Raider", "Player", {0, 0, 0});
        listen(field);
        listen(raider);
        frames(3);
        GameObject& going = c.zoneGoes ? field : raider;
        const std::string exit =
            c.zoneGoes ? "Raider exit Field/Untagged" : "Field exit Raider/Player";
        const std::string stay =
            c.zoneGoes ? "Raider stay Field/Untagged" : "Field stay Raider/Player";
        const std::string goneHears =
            c.zoneGoes ? "Field exit Raider/Player" : "Raider exit Field/Untagged";

        const std::uint64_t actionFrame = duringNextUpdate([&] {
            switch (c.how) {
                case Going::Deactivated:
                    going.setActive(false);
                    break;
                case Going::Destroyed:
                    scene().destroy(going);
                    break;
                case Going::ColliderDisabled:
                    going.getComponent<Collider>()->setEnabled(false);
                    break;
            }
        });
        frames(3);
        EXPECT_EQ(framesOf(exit), std::vector<std::uint64_t>{actionFrame + c.exitDelay});
        EXPECT_EQ(framesOf(stay).back(), actionFrame);
        // Only a figure that lost its collider is still there to hear, and
        // its Rigidbody stays in the world without it.
        const bool stillThere = c.how == Going::ColliderDisabled;
        EXPECT_EQ(count(goneHears), stillThere ? 1 : 0);
        EXPECT_EQ(world().bodyCount(), stillThere ? 2u : 1u);
    }
}

TEST_F(TriggerTest, ObjectComingBackInsideAZoneEntersAgain) {
    GameObject& field = zone("Field", {0, 1, 0}, {4, 2, 4});
    GameObject& raider = figure("Raider", "Player", {0, 0, 0});
    listen(field);
    frames(2);
    raider.setActive(false);
    frames(2);
    raider.setActive(true);
    frames(2);
    EXPECT_EQ(count("Field enter Raider/Player"), 2);
    EXPECT_EQ(count("Field exit Raider/Player"), 1);
}

}  // namespace
}  // namespace kr::test::physics
