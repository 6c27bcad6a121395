/*
 * Builds small scenes through a shared fixture, runs them frame by frame and checks what the
 * physics world holds, reports and finds. Objects made by the fixture's helpers reach the world at
 * the next step, so each test runs a frame before it reads a body count, an event or a ray hit.
 * Events are checked as lines of text in a log stamped with the frame number, which lets a test
 * compare both content and order. Tests that set up several situations in turn clear that log and
 * load an empty scene before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/PhysicsFixture.h"

namespace kr::test::physics {
namespace {

using PhysicsWorldTest = PhysicsTest;

// Picks the lines of one frame and keeps them in the order they were logged, so comparing the
// result with a list checks the order of delivery too, not just which events came.
std::vector<std::string> heardIn(const Hearing& hearing, std::uint64_t frame) {
    std::vector<std::string> out;
    for (const Heard& h : hearing)
        if (h.frame == frame) out.push_back(h.text);
    return out;
}

TEST_F(PhysicsWorldTest, CollidersJoinOnFirstSightAndLeaveWithTheirScene) {
    figure("Raider", "Player", {0, 0, 0});
    zone("Field", {0, 1, 0}, {4, 2, 4});
    // Making objects adds no body by itself: the count is still 0 until a frame has run, then the
    // figure and the zone make 2.
    EXPECT_EQ(world().bodyCount(), 0u);
    frames(1);
    EXPECT_EQ(world().bodyCount(), 2u);
    loadEmptyScene(1);
    frames(1);
    EXPECT_EQ(world().bodyCount(), 0u);
    EXPECT_EQ(count("Field exit Raider/Player"), 0);  // a scene change is no exit
}

// Most of a scene has neither a collider nor a body and the world passes
// it by; an object given one after frames without joins at the next step,
// and one removed and made again in its place is looked at afresh.
TEST_F(PhysicsWorldTest, AnObjectGivenAColliderOrABodyLaterJoinsAtTheNextStep) {
    GameObject& plain = object("Plain", "Untagged", {0, 0, 0});
    GameObject& weight = object("Weight", "Untagged", {5, 0, 0});
    frames(3);
    EXPECT_EQ(world().bodyCount(), 0u);
    plain.addComponent<BoxCollider>();
    frames(1);
    EXPECT_EQ(world().bodyCount(), 1u);
    weight.addComponent<Rigidbody>();
    frames(1);
    EXPECT_EQ(world().bodyCount(), 2u);
    // A new object may be given the memory of the one just destroyed. If the world remembered by
    // address that it had passed an object by, Solid would be skipped in such a round, so the swap
    // is repeated 20 times. Each round leaves one Solid behind: 3 bodies after the first round, 22
    // after the last. The assert ends the test at the first wrong round, since the later counts
    // would be off as well.
    for (std::size_t round = 1; round <= 20; ++round) {
        GameObject& passed = object("Passed By", "Untagged", {-5, 0, 0});
        passed.addComponent<Director>();
        frames(1);
        scene().destroy(passed);
        frames(1);
        object("Solid", "Untagged", {-5, 0, 0}).addComponent<BoxCollider>();
        frames(1);
        ASSERT_EQ(world().bodyCount(), 2 + round) << "round " << round;
    }
}

// Everything of a step is delivered after it: contact begins, then zone
// exits, enters and stays, each in the creation order of the objects, the
// earlier object first, whatever order Bullet found them in.
TEST_F(PhysicsWorldTest, DeliversAfterTheStepInCreationOrder) {
    zone("Left", {-3, 1, -2}, {2, 2, 2});
    zone("A", {0, 1, 0}, {2, 2, 2});
    GameObject& raider = figure("Raider", "Player", {-3, 0, -2});
    zone("B", {0, 1, 0}, {1, 2, 1});
    line("Center", 0.1f);
    for (const auto& o : scene().objects()) listen(*o);
    // Left covers x -4 to -2 and z -3 to -1, so in this frame the raider joins already inside it.
    // Without the frame there would be no overlap to end, and the move below would give no exit.
    frames(1);
    hearing_.clear();

    raider.transform().setPosition({0, 0, 0});
    frames(1);
    // Creation order is Left, A, Raider, B, Center. Pairs are sorted by it and the earlier object
    // of a pair is told first: A hears of the raider before the raider hears of A, but with B,
    // made after the raider, it is the other way round. A zone entered in this step also gives its
    // first stay in the same step.
    EXPECT_EQ(heardIn(hearing_, frameCount()), (std::vector<std::string>{
                                                   "Raider contact Center/Center",
                                                   "Center contact Raider/Player",
                                                   "Left exit Raider/Player",
                                                   "Raider exit Left/Untagged",
                                                   "A enter Raider/Player",
                                                   "Raider enter A/Untagged",
                                                   "Raider enter B/Untagged",
                                                   "B enter Raider/Player",
                                                   "A stay Raider/Player",
                                                   "Raider stay A/Untagged",
                                                   "Raider stay B/Untagged",
                                                   "B stay Raider/Player",
                                               }));
}

// The order is the objects' creation order even where a collider or a body
// came later: a zone made bare and given its box after the figures.
TEST_F(PhysicsWorldTest, ACollidingPartAddedLaterKeepsItsObjectsPlace) {
    GameObject& early = object("Early", "Untagged", {0, 1, 0});
    // The last argument leaves the figure without a Rigidbody, so that one can be added below,
    // after the zone Late is complete.
    GameObject& raider = figure("Raider", "Player", {0, 0, 0}, false);
    zone("Late", {0, 1, 0}, {2, 2, 2});
    auto& box = early.addComponent<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    raider.addComponent<Rigidbody>().isKinematic = true;
    for (const auto& o : scene().objects()) listen(*o);
    frames(1);
    // By the age of their colliders Late would come before Early, whose box is the newer one. The
    // expected list has the pair of Early and Raider first, because Early is the oldest object.
    EXPECT_EQ(heardIn(hearing_, frameCount()), (std::vector<std::string>{
                                                   "Early enter Raider/Player",
                                                   "Raider enter Early/Untagged",
                                                   "Raider enter Late/Untagged",
                                                   "Late enter Raider/Player",
                                                   "Early stay Raider/Player",
                                                   "Raider stay Early/Untagged",
                                                   "Raider stay Late/Untagged",
                                                   "Late stay Raider/Player",
                                               }));
}

TEST_F(PhysicsWorldTest, EveryBodyHasMovedBeforeAnyEventIsDelivered) {
    GameObject& floor = object("Floor", "Ground", {0, -0.5f, 0});
    floor.addComponent<BoxCollider>().size = {20, 1, 20};
    GameObject& low = ball("Low", {0, 0.5f, 0});
    GameObject& high = ball("High", {3, 5, 0});
    // Zero stands for no contact yet, both here and in the loop, which ends with the frame that
    // brings the contact. High starts at 5 m and is still falling then, so its height differs from
    // one step to the next. Equal heights in the callback and after the frame therefore mean that
    // High's move came before the callback.
    float highAtContact = 0;
    listen(low).onContact = [&](const Contact&) { highAtContact = high.transform().position().y; };
    for (int i = 0; i < 60 && highAtContact == 0; ++i) frames(1);
    ASSERT_NE(highAtContact, 0);
    EXPECT_EQ(highAtContact, high.transform().position().y);  // the step had already moved it
}

TEST_F(PhysicsWorldTest, PauseFreezesBodiesAndEvents) {
    GameObject& b = ball("Ball", {5, 10, 0});
    GameObject& raider = figure("Raider", "Player", {0, 0, 0});
    zone("Near", {0, 1, 0}, {2, 2, 2});
    zone("Far", {0, 1, 6}, {2, 2, 2});
    listen(raider);
    // Gives the ball some downward speed and puts the raider inside Near, so that the pause has
    // both a motion and an overlap to hold.
    frames(5);
    const Vector3 ballAt = b.transform().position();
    const std::size_t heardBefore = hearing_.size();

    engine_.time().setTimeScale(0);
    raider.transform().setPosition({0, 0, 6});  // into the far zone while paused
    b.getComponent<Rigidbody>()->addForce({0, 600, 0});
    frames(10);
    EXPECT_EQ(b.transform().position(), ballAt);
    EXPECT_EQ(hearing_.size(), heardBefore);  // not even a stay

    engine_.time().setTimeScale(1);
    frames(1);
    EXPECT_EQ(heardIn(hearing_, frameCount()),
              (std::vector<std::string>{"Raider exit Near/Untagged", "Raider enter Far/Untagged",
                                        "Raider stay Far/Untagged"}));
    // Each of the six steps run takes 9.81 / 60 from the speed, about 0.98 m/s in all, and the
    // force adds 600 / 60 = 10 m/s to a body of mass 1. The ball thus rises at about 9 m/s; had
    // the force been dropped during the pause, it would still be falling.
    EXPECT_GT(b.getComponent<Rigidbody>()->velocity.y, 0);  // the force waited for this step
}

// A contact step may destroy or switch off anything, itself included; the
// rest of the step's events still reach whoever is left.
TEST_F(PhysicsWorldTest, ContactStepThatRemovesObjectsIsSafe) {
    enum class Act { DestroyOther, DeactivateOther, DestroySelf, DeactivateSelf };
    const Act acts[] = {Act::DestroyOther, Act::DeactivateOther, Act::DestroySelf,
                        Act::DeactivateSelf};
    for (Act act : acts) {
        SCOPED_TRACE(static_cast<int>(act));
        hearing_.clear();
        loadEmptyScene();
        GameObject& field = zone("Field", {0, 1, 0}, {6, 2, 6});
        GameObject& defender = figure("Defender", "Enemy", {0, 0, 1.0f});
        GameObject& raider = figure("Raider", "Player", {0, 0, -1.0f});
        listen(field);
        listen(defender);
        // The act is captured by value and the fixture's objects by reference. The callback runs
        // while events are being handed out, so the removal happens in the middle of a delivery,
        // after the defender has already been told of the same contact.
        listen(raider).onContact = [&, act](const Contact& c) {
            GameObject& target =
                act == Act::DestroyOther || act == Act::DeactivateOther ? c.gameObject() : raider;
            if (act == Act::DestroyOther || act == Act::DestroySelf)
                scene().destroy(target);
            else
                target.setActive(false);
        };
        // The raider moves 0.15 m a frame. Capsules of 0.3 m radius touch when their centres are
        // 0.6 m apart: after nine frames the raider is at z 0.35, still 0.65 m away, and after ten
        // at z 0.5. The contact comes with the last step of the walk, and the three frames after
        // it leave time for the exits and would show a repeated one.
        walk(raider, {0, 0, 0.5f}, 10);
        frames(3);
        const bool raiderGoes = act == Act::DestroySelf || act == Act::DeactivateSelf;
        EXPECT_EQ(count("Defender contact Raider/Player"), 1);  // told first: created first
        EXPECT_EQ(count("Raider contact Defender/Enemy"), 1);
        EXPECT_EQ(count(raiderGoes ? "Field exit Raider/Player" : "Field exit Defender/Enemy"), 1);
        EXPECT_EQ(count(raiderGoes ? "Field exit Defender/Enemy" : "Field exit Raider/Player"), 0);
        // The field and the figure that stayed; the one that was switched off or destroyed no
        // longer counts.
        EXPECT_EQ(world().bodyCount(), 2u);
    }
}

// The same scene run twice gives the same events in the same frames and the
// same poses, bit for bit, also when the world ran another scene before.
TEST_F(PhysicsWorldTest, SameSceneAndStepsGiveTheSameRun) {
    auto run = [this](bool warmUpFirst) {
        hearing_.clear();
        if (warmUpFirst) {
            loadEmptyScene(1);
            ball("Other", {0, 1, 0});
            frames(20);
        }
        loadEmptyScene();
        // Frame numbers keep rising from run to run, so the start is taken off each logged frame
        // before the logs are compared. An event in the fifth frame of either run then reads the
        // same.
        const std::uint64_t start = frameCount();
        GameObject& floor = object("Floor", "Ground", {0, -0.5f, 0});
        floor.addComponent<BoxCollider>().size = {20, 1, 20};
        std::vector<GameObject*> moving;
        // The balls start 0.6 m above one another and slightly to the side, and one is given a
        // push. They fall onto the floor and may meet each other, which makes the result sensitive
        // to the order in which contacts are solved.
        for (int i = 0; i < 6; ++i) {
            const auto f = static_cast<float>(i);
            moving.push_back(
                &ball("Ball" + std::to_string(i), {0.3f * f, 1.0f + 0.6f * f, 0.1f * f}));
            listen(*moving.back());
        }
        moving[2]->getComponent<Rigidbody>()->addForce({300, 0, 0});
        GameObject& raider = figure("Raider", "Player", {-3, 0, 0});
        listen(raider);
        listen(zone("Field", {0, 1, 0}, {2, 2, 2}));
        listen(line("Center", 0.5f));
        walk(raider, {3, 0, 0.8f}, 90);
        // Positions are copied out as values, because the next run loads a new scene and the
        // pointers in moving do not outlast this one.
        std::vector<Vector3> poses;
        poses.reserve(moving.size());
        for (GameObject* o : moving) poses.push_back(o->transform().position());
        Hearing heard = hearing_;
        for (Heard& h : heard) h.frame -= start;
        return std::make_pair(heard, poses);
    };
    const auto first = run(false);
    const auto second = run(true);
    // Two empty logs would be equal as well, so the run must first have produced a fair number of
    // events.
    EXPECT_GT(first.first.size(), 20u);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

TEST_F(PhysicsWorldTest, RaycastFindsTheNearestCollider) {
    zone("Field", {0, 1, 2}, {4, 2, 1});
    line("Point", 3.75f);
    figure("Raider", "Player", {0, 0, 5});
    GameObject& gone = figure("Gone", "Player", {0, 0, 3});
    // At z 3 this figure stands in front of the raider, and a ray at height 1 would meet it at 2.7
    // m if an inactive object still counted.
    gone.setActive(false);
    frames(1);
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        bool hitTriggers;
        const char* hit;  // nullptr: nothing
        float distance;
    };
    // The expected distances run to the near surface: the zone starts at 2 - 0.5 = 1.5, the line
    // at 3.75 - 0.025 = 3.725 and the figure at 5 - 0.3 = 4.7. The second ray has a direction of
    // length 2 and must still report 1.5, so distances are in metres, not in multiples of the
    // direction.
    const Case cases[] = {
        {"passes the zone, hits the line", {0, 0.01f, 0}, {0, 0, 1}, 100, false, "Point", 3.725f},
        {"stops at the zone when asked", {0, 0.01f, 0}, {0, 0, 2}, 100, true, "Field", 1.5f},
        {"above the line, hits the figure", {0, 1, 0}, {0, 0, 1}, 100, false, "Raider", 4.7f},
        {"too short", {0, 0.01f, 0}, {0, 0, 1}, 3, false, nullptr, 0},
        {"looking away", {0, 1, 0}, {0, 0, -1}, 100, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = world().raycast(c.origin, c.direction, c.maxDistance, c.hitTriggers);
        // A miss is an empty optional, so the hit is read only once it is known to hold a value.
        if (!c.hit) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
}

}  // namespace
}  // namespace kr::test::physics
