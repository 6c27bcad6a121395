#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace kr::test {
namespace {

using ComponentLookupTest = EngineTest;

// Answers are kept per type, so one asked for before a component came must
// still find it afterwards, by its own type or a base of it.
TEST_F(ComponentLookupTest, AComponentAddedAfterALookupIsFound) {
    Scene& s = load([](Scene&) {});
    GameObject& o = s.createObject("Figure");
    EXPECT_EQ(o.getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(o.getComponent<Collider>(), nullptr);
    EXPECT_EQ(o.getComponent<Behaviour>(), nullptr);

    auto& body = o.addComponent<Rigidbody>();
    auto& capsule = o.addComponent<CapsuleCollider>();
    auto& box = o.addComponent<BoxCollider>();
    Probe& probe = o.addComponent<Probe>(journal_);
    EXPECT_EQ(o.getComponent<Rigidbody>(), &body);
    EXPECT_EQ(o.getComponent<Collider>(), &capsule) << "the first of its kind";
    EXPECT_EQ(o.getComponent<BoxCollider>(), &box);
    EXPECT_EQ(o.getComponent<Behaviour>(), &probe);
    EXPECT_EQ(o.getComponent<Probe>(), &probe);
    EXPECT_EQ(o.getComponent<SphereCollider>(), nullptr);
}

}  // namespace
}  // namespace kr::test
