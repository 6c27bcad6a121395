// Copies of object trees, and templates kept among the application's
// resources and loaded by name.

#include "platform/scene/ObjectCopy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"

namespace kr::test {
namespace {

constexpr float kMetres = 1e-4f;

// Compares each coordinate by plain difference, also for scales and angles. Angles do not wrap
// here: 0 against 360 would fail.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kMetres);
    EXPECT_NEAR(actual.y, expected.y, kMetres);
    EXPECT_NEAR(actual.z, expected.z, kMetres);
}

// A marker: a turned, scaled "Arrow" under a "Holder", with a solid body, a
// faded material of its own, a probe, an inactive "Tip" child and a "Shaft".
class ObjectCopyTest : public EngineTest {
protected:
    // The holder's offset and scale make the arrow's world pose differ from its local one: local
    // (1, 2, 3) doubled and moved by 10 along x stands at (12, 4, 6). That lets the tests tell
    // which of the two poses a copy took over.
    void SetUp() override {
        load([this](Scene& s) {
            holder_ = &s.createObject("Holder");
            holder_->transform().setLocalPosition({10, 0, 0});
            holder_->transform().setLocalScale({2, 2, 2});
            arrow_ = &s.createObject("Arrow", holder_);
            arrow_->setTag("Marker");
            arrow_->transform().setLocalPosition({1, 2, 3});
            arrow_->transform().setLocalEulerAngles({0, 90, 0});
            arrow_->transform().setLocalScale({1, 0.5f, 1});
            arrow_->addComponent<MeshFilter>("Box");
            arrow_->addComponent<Renderer>(Material::make("Red", Color::red())).material().color.a =
                0.25f;
            // Both values are set by the test so that a body merely added afresh to the copy would
            // not pass for a copied one.
            auto& body = arrow_->addComponent<Rigidbody>();
            body.mass = 3;
            body.isKinematic = true;
            arrow_->addComponent<BoxCollider>().size = {0.2f, 0.2f, 1};
            arrow_->addComponent<Probe>(journal_);
            GameObject& tip = s.createObject("Tip", arrow_);
            tip.transform().setLocalPosition({0, 0, 0.5f});
            tip.setActive(false);
            s.createObject("Shaft", arrow_);
        });
    }
    GameObject* holder_ = nullptr;
    GameObject* arrow_ = nullptr;
};

// Without a parent the copy has to carry the holder's share of the pose itself. Its local scale
// therefore becomes (2, 1, 2), the holder's 2 times the arrow's (1, 0.5, 1), while position and
// angles are compared in the world.
TEST_F(ObjectCopyTest, TopLevelCopyStandsWhereTheOriginalStandsWithItsPartsAndChildren) {
    GameObject& copy = copyObject(*arrow_);
    EXPECT_NE(&copy, arrow_);
    EXPECT_EQ(copy.name(), "Arrow");
    EXPECT_EQ(copy.tag(), "Marker");
    EXPECT_EQ(copy.transform().parent(), nullptr);
    expectNear(copy.transform().position(), arrow_->transform().position());
    expectNear(copy.transform().eulerAngles(), arrow_->transform().eulerAngles());
    expectNear(copy.transform().localScale(), {2, 1, 2});

    ASSERT_NE(copy.getComponent<MeshFilter>(), nullptr);
    // The copy refers to the same named mesh, whereas its material is an instance of its own that
    // starts with the faded colour.
    EXPECT_EQ(copy.getComponent<MeshFilter>()->mesh(), Mesh::named("Box"));
    ASSERT_NE(copy.getComponent<Renderer>(), nullptr);
    EXPECT_EQ(copy.getComponent<Renderer>()->drawnMaterial(0)->color, (Color{1, 0, 0, 0.25f}));
    ASSERT_NE(copy.getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(copy.getComponent<Rigidbody>()->mass, 3);
    EXPECT_TRUE(copy.getComponent<Rigidbody>()->isKinematic);
    ASSERT_NE(copy.getComponent<BoxCollider>(), nullptr);
    expectNear(copy.getComponent<BoxCollider>()->size, {0.2f, 0.2f, 1});
    EXPECT_EQ(copy.getComponent<Probe>(), nullptr) << "behaviours are not copied";

    // Children are copied in their order, so index 0 is the tip and index 1 the shaft. The tip
    // also shows that an inactive object is copied and stays inactive.
    ASSERT_EQ(copy.transform().childCount(), 2u);
    GameObject& tip = copy.transform().child(0)->gameObject();
    EXPECT_EQ(tip.name(), "Tip");
    EXPECT_FALSE(tip.activeSelf());
    expectNear(tip.transform().localPosition(), {0, 0, 0.5f});
    EXPECT_EQ(copy.transform().child(1)->gameObject().name(), "Shaft");
}

// With a parent given, the local values are taken over as they are and the world pose follows from
// the new parent. Other stands at z -5, so local (1, 2, 3) ends at (1, 2, -2) and not at the
// original's (12, 4, 6).
TEST_F(ObjectCopyTest, CopyUnderAParentKeepsTheLocalPlacement) {
    GameObject& other = scene().createObject("Other");
    other.transform().setLocalPosition({0, 0, -5});
    GameObject& copy = copyObject(*arrow_, &other);
    EXPECT_EQ(copy.transform().parent(), &other.transform());
    expectNear(copy.transform().localPosition(), {1, 2, 3});
    expectNear(copy.transform().localEulerAngles(), {0, 90, 0});
    expectNear(copy.transform().localScale(), {1, 0.5f, 1});
    expectNear(copy.transform().position(), {1, 2, -2});
}

// Writing through the copy's material must leave the original's colour alone, which a material
// shared by the two renderers would not.
TEST_F(ObjectCopyTest, CopyHasItsOwnMaterialInstance) {
    GameObject& copy = copyObject(*arrow_);
    copy.getComponent<Renderer>()->material().color = Color::black();
    EXPECT_EQ(arrow_->getComponent<Renderer>()->drawnMaterial(0)->color, (Color{1, 0, 0, 0.25f}));
}

// The copy hangs below the original's shaft, inside the tree being copied. Its own shaft must have
// no children: a walk that saw the new object while copying would copy it into itself.
TEST_F(ObjectCopyTest, CopyPlacedInsideItsOriginalCopiesTheTreeAsItWas) {
    GameObject& shaft = arrow_->transform().child(1)->gameObject();
    GameObject& copy = copyObject(*arrow_, &shaft);
    EXPECT_EQ(copy.transform().childCount(), 2u);
    EXPECT_EQ(copy.transform().child(1)->childCount(), 0u);
}

// Gravity is off on the original before the copy is made, so the original keeps its place while
// the copy, with gravity switched on again, drops.
TEST_F(ObjectCopyTest, CopiedDynamicBodyFallsInTheWorld) {
    arrow_->getComponent<Rigidbody>()->isKinematic = false;
    arrow_->getComponent<Rigidbody>()->useGravity = false;
    GameObject& copy = copyObject(*arrow_);
    // A top-level copy starts exactly where the original stands, so it has to be moved before the
    // first frame or the two bodies would overlap.
    copy.transform().setPosition({0, 20, 0});  // clear of the original
    copy.getComponent<Rigidbody>()->useGravity = true;
    frames(30);
    EXPECT_LT(copy.transform().position().y, 19.5f);
    expectNear(arrow_->transform().localPosition(), {1, 2, 3});
}

// ---------------------------------------------------------------------------
// Resources

GameObject& buildRing(Scene& scene) {
    // The builder is given the scene and no parent, so it makes the ring at the top level. Placing
    // it under something is left to the template's instantiate call.
    GameObject& ring = scene.createObject("Ring");
    ring.transform().setLocalPosition({0, 1, 0});
    ring.addComponent<MeshFilter>("Disc");
    scene.createObject("Glow", &ring);
    return ring;
}

using ResourcesTest = EngineTest;

// Each call runs the builder anew, so the two rings are separate objects with a glow each. The
// ring keeps its local (0, 1, 0) when put under the post at (3, 0, 0), which gives (3, 1, 0) in
// the world; keeping the world pose would have left it at (0, 1, 0).
TEST_F(ResourcesTest, TemplateMakesAFreshTreeEachTimeUnderItsParent) {
    load([](Scene&) {});
    engine_.resources().add("Ring", std::make_shared<Prefab>("Ring", buildRing));
    const auto ring = engine_.resources().load<Prefab>("Ring");
    ASSERT_NE(ring, nullptr);
    GameObject& post = scene().createObject("Post");
    post.transform().setLocalPosition({3, 0, 0});
    GameObject& first = ring->instantiate(scene(), &post);
    GameObject& second = ring->instantiate(scene());
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.transform().parent(), &post.transform());
    expectNear(first.transform().position(), {3, 1, 0});
    EXPECT_EQ(second.transform().parent(), nullptr);
    EXPECT_EQ(second.transform().childCount(), 1u);
}

// A name that exists but holds another type gives null, just as an unknown name does, so a caller
// has one result to check.
TEST_F(ResourcesTest, LoadFindsOnlyAnAssetOfTheKindAsked) {
    Resources& resources = engine_.resources();
    resources.add("Ring", std::make_shared<Prefab>("Ring", buildRing));
    resources.add("Glass", std::make_shared<Material>());
    EXPECT_EQ(resources.load<Prefab>("Glass"), nullptr);
    EXPECT_EQ(resources.load<Material>("Ring"), nullptr);
    EXPECT_EQ(resources.load<Prefab>("Rings"), nullptr);
    EXPECT_NE(resources.load<Material>("Glass"), nullptr);
    // Adding under a taken name replaces the asset even when the type differs, so the template is
    // no longer found.
    resources.add("Ring", std::make_shared<Material>());
    EXPECT_EQ(resources.load<Prefab>("Ring"), nullptr) << "a name holds one asset";
}

}  // namespace
}  // namespace kr::test
