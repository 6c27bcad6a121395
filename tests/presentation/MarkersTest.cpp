// Marker copies placed by the presentation steps, and highlight shells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Prefab.h"
#include "presentation/HighlightTemplate.h"
#include "presentation/PresentationFixture.h"

namespace kr::test {
namespace {

// A tenth of a millimetre for positions; expectNear applies the same tolerance to directions and
// scales.
constexpr float kMetres = 1e-4f;

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kMetres);
    EXPECT_NEAR(actual.y, expected.y, kMetres);
    EXPECT_NEAR(actual.z, expected.z, kMetres);
}

class MarkersTest : public PresentationTest {
protected:
    // Keeps the order of the scene's object list, which newest() relies on when it takes the last
    // entry as the copy. The scene owns the objects, and newest() needs at least one match because
    // back() on an empty vector is undefined.
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> found;
        for (const auto& o : scene().objects())
            if (o->name() == name) found.push_back(o.get());
        return found;
    }
    // The copy: the object of that name made last.
    GameObject& newest(const std::string& name) { return *named(name).back(); }
};

// A referee at (2, 0, 1) facing +x; the arrow marks 3 m ahead of him, 1.5 m
// up, pointing at a raider at (5, 1.5, 5).
TEST_F(MarkersTest, ArrowCopyStandsAheadOfItsTargetAtItsHeightFacingTheOther) {
    GameObject& arrow = painted("Arrow");
    // The height of -3 belongs to the original alone: it must not show up in the copy, and it must
    // still be there at the end.
    arrow.transform().setPosition({0, -3, 0});
    GameObject& referee = object("Referee", {2, 0, 1});
    referee.transform().setEulerAngles({0, 90, 0});
    GameObject& raider = object("Raider", {5, 1.5f, 5});
    start(actions.arrowIndicator(arrow, referee, raider, 0.5f, 3, 1.5f));
    // The 0.5 s delay is 30 frames of 1/60 s, so after 29 there is still only the original.
    frames(29);
    EXPECT_EQ(named("Arrow").size(), 1u);
    frames(1);
    // This has to be fatal: with no copy, newest() would return the original and the checks below
    // would test the wrong object.
    ASSERT_EQ(named("Arrow").size(), 2u);
    GameObject& copy = newest("Arrow");
    EXPECT_EQ(copy.transform().parent(), nullptr);
    // Turned 90 degrees about y the referee faces +x, so x is 2 + 3 = 5 and z stays 1. The height
    // is the 1.5 passed in.
    expectNear(copy.transform().position(), {5, 1.5f, 1});
    expectNear(copy.transform().forward(), {0, 0, 1});
    expectNear(arrow.transform().position(), {0, -3, 0});  // the original stays
    ASSERT_NE(copy.getComponent<Renderer>(), nullptr);
}

TEST_F(MarkersTest, ArrowCopyMadeInsideAParentStillGoesToTheTopLevel) {
    // The parent's offset makes a wrong frame visible: a copy placed relative to the board would
    // end up at z = 11, not 2.
    GameObject& board = object("Board", {0, 0, 9});
    GameObject& arrow = scene().createObject("Arrow", &board);
    GameObject& referee = object("Referee");
    start(actions.arrowIndicator(arrow, referee, referee, 0, 2, 0));
    frames(1);
    GameObject& copy = newest("Arrow");
    EXPECT_EQ(copy.transform().parent(), nullptr);
    expectNear(copy.transform().position(), {0, 0, 2});
    expectNear(copy.transform().forward(), {0, 0, -1});  // turned back to the referee
}

// The camera at (0, 1, -10) looks along +z.
TEST_F(MarkersTest, SpawnedCopyStandsTwoMetresBeforeTheCameraUnturned) {
    Camera& camera = object("Camera", {0, 1, -10}).addComponent<Camera>();
    GameObject& ball = painted("Ball");
    ball.setTag("Prop");
    // The turn on the original shows that the copy's identity rotation is set by the step, not
    // carried over from the ball.
    ball.transform().setEulerAngles({0, 45, 0});
    start(actions.SpawnToCameraFront(camera, ball, 0, "Marker"));
    // Both routines run in the one frame below, in the order they were started, so balls[1] comes
    // from the first call and balls[2] from this one.
    start(actions.SpawnToCameraFront(camera, ball, 0, ""));
    frames(1);
    const auto balls = named("Ball");
    ASSERT_EQ(balls.size(), 3u);
    for (GameObject* copy : {balls[1], balls[2]}) {
        expectNear(copy->transform().position(), {0, 1, -8});
        EXPECT_EQ(copy->transform().rotation(), Quaternion::identity());
    }
    EXPECT_EQ(balls[1]->tag(), "Marker") << "the copy wears the tag";
    EXPECT_EQ(balls[2]->tag(), "Prop") << "an empty tag changes none";
    EXPECT_EQ(ball.tag(), "Prop");
}

class HighlightTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Highlight looks its template up in the engine's resources, so it has to be registered
        // before a test calls the step.
        addHighlightTemplate(engine_.resources());
        cube_ = &painted("Cube");
        cube_->transform().setPosition({1, 0, 0});
        // An offset and a scale other than 1 show that the shell fits through its parent: its own
        // local position stays zero and its local scale one.
        cube_->transform().setLocalScale({2, 2, 2});
        disc_ = &painted("Disc");
        // A mesh other than the cube's Box, so one mesh shared by all shells would fail for one of
        // the two objects.
        disc_->getComponent<MeshFilter>()->setMesh(Mesh::named("Disc"));
    }
    // Looks at direct children only and returns the first match, or null when the object has no
    // shell.
    static GameObject* shellOf(GameObject& o) {
        for (Transform* child : o.transform().children())
            if (child->gameObject().name() == "Highlight") return &child->gameObject();
        return nullptr;
    }
    GameObject* cube_ = nullptr;
    GameObject* disc_ = nullptr;
};

TEST_F(HighlightTest, EachObjectGetsAShellFittedToItAndWearingItsMesh) {
    const ObjectList list{*cube_, *disc_};
    GameObject& last = actions.Highlight(list);
    for (GameObject* o : {cube_, disc_}) {
        GameObject* shell = shellOf(*o);
        ASSERT_NE(shell, nullptr) << o->name();
        expectNear(shell->transform().localPosition(), Vector3::zero());
        EXPECT_EQ(shell->transform().localRotation(), Quaternion::identity());
        expectNear(shell->transform().localScale(), Vector3::one());
        EXPECT_EQ(shell->getComponent<MeshFilter>()->mesh(), o->getComponent<MeshFilter>()->mesh());
        EXPECT_TRUE(drawn(*shell).blends()) << "a see-through shell";
    }
    EXPECT_EQ(&last, shellOf(*disc_)) << "the last object's shell";
    // The disc was left at the origin, so its shell's world position is zero too.
    expectNear(last.transform().position(), {0, 0, 0});
}

TEST_F(HighlightTest, EmptyListGivesANewEmptyObject) {
    const std::size_t before = scene().objects().size();
    const ObjectList none;
    // The step returns a reference, so with no shell to hand back it makes one bare top-level
    // object to refer to.
    GameObject& result = actions.Highlight(none);
    EXPECT_EQ(scene().objects().size(), before + 1);
    EXPECT_TRUE(result.components().empty());
    EXPECT_EQ(result.transform().parent(), nullptr);
}

TEST_F(HighlightTest, ListsOfListsShellEveryObjectAndMakeNothingElse) {
    const std::size_t before = scene().objects().size();
    // The empty inner list adds nothing here, unlike an empty list passed on its own, so exactly
    // two shells are counted.
    const ObjectLists lists{{*cube_}, {}, {*disc_}};
    actions.Highlight(lists);
    EXPECT_NE(shellOf(*cube_), nullptr);
    EXPECT_NE(shellOf(*disc_), nullptr);
    EXPECT_EQ(scene().objects().size(), before + 2);
}

TEST_F(HighlightTest, MissingTemplateIsAnErrorBeforeAnyShell) {
    for (bool otherKind : {false, true}) {
        engine_.resources().remove("Highlight");
        // The second round puts a material under the template's name: a resource of the wrong kind
        // must fail just like a missing one.
        if (otherKind) engine_.resources().add("Highlight", std::make_shared<Material>());
        const ObjectList list{*cube_};
        const ObjectLists lists{{*cube_}};
        EXPECT_THROW(actions.Highlight(list), MissingReference);
        EXPECT_THROW(actions.Highlight(lists), MissingReference);
        EXPECT_EQ(shellOf(*cube_), nullptr);
    }
}

TEST_F(HighlightTest, ObjectWithoutAMeshEndsTheStepThere) {
    // The list is worked through in order with no undoing: the cube keeps its shell, the bare
    // object throws, and the disc is never reached.
    const ObjectList list{*cube_, object("Bare"), *disc_};
    EXPECT_THROW(actions.Highlight(list), MissingReference);
    EXPECT_NE(shellOf(*cube_), nullptr);
    EXPECT_EQ(shellOf(*disc_), nullptr);
}

}  // namespace
}  // namespace kr::test
