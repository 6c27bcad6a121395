#include "platform/physics/BulletWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/PortableMath.h"
#include "platform/physics/CoreDistance.h"

namespace kr::physics {

namespace {
// Broadphase groups: bodies with a Rigidbody meet everything, bodies without
// one meet only those with one, and ray casts meet both.
constexpr int kWithBody = 1;
constexpr int kWithoutBody = 2;
constexpr int kQuery = 4;

// Big frames are cut into steps of at most this, up to kMaxSubsteps of them.
constexpr float kLongestSubstep = 1.0f / 60.0f;
constexpr int kMaxSubsteps = 16;

btVector3 toBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion toBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
btTransform toBt(const Pose& p) {
    return btTransform(toBt(p.rotation), toBt(p.position));
}

std::unique_ptr<btCollisionShape> makeShape(const ShapeSpec& s) {
    switch (s.kind) {
        case ShapeKind::Box:
            return std::make_unique<btBoxShape>(toBt(s.extents));
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(s.extents.x);
        case ShapeKind::Capsule:
            return std::make_unique<btCapsuleShape>(s.extents.x,
                                                    std::max(0.0f, s.extents.y - 2 * s.extents.x));
        case ShapeKind::None:
            break;
    }
    return std::make_unique<btEmptyShape>();
}

// Bullet's own slerp, step for step, with the game's trigonometry: Bullet's
// calls the maths library, which differs between the desktop and the browser.
btQuaternion turnBetween(const btQuaternion& a, const btQuaternion& b, float t) {
    const float product = a.dot(b) / std::sqrt(a.length2() * b.length2());
    const float absProduct = std::fabs(product);
    if (absProduct >= 1.0f - SIMD_EPSILON) return a;
    const float theta = math::acos(absProduct);
    const float d = math::sin(theta);
    const float sign = product < 0 ? -1.0f : 1.0f;
    const float s0 = math::sin((1.0f - t) * theta) / d;
    const float s1 = math::sin(sign * t * theta) / d;
    return {a.x() * s0 + b.x() * s1, a.y() * s0 + b.y() * s1, a.z() * s0 + b.z() * s1,
            a.w() * s0 + b.w() * s1};
}

btTransform between(const btTransform& from, const btTransform& to, float t) {
    if (t >= 1) return to;
    return btTransform(turnBetween(from.getRotation(), to.getRotation(), t),
                       from.getOrigin().lerp(to.getOrigin(), t));
}
}  // namespace

struct BulletWorld::Body {
    BodySpec desc;
    void* user = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    btVector3 force{0, 0, 0};
    btTransform from;    // placed bodies: where the next simulate starts them
    btTransform target;  // ... and where it leaves them
};

namespace {
const BulletWorld::Body& owning(const btCollisionObject* object) {
    return *static_cast<const BulletWorld::Body*>(object->getUserPointer());
}

// Groups as usual, and never two bodies of one object or one Rigidbody.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const BodySpec& a = owning(static_cast<btCollisionObject*>(p0->m_clientObject)).desc;
        const BodySpec& b = owning(static_cast<btCollisionObject*>(p1->m_clientObject)).desc;
        if (a.object == b.object) return false;
        return a.owner == nullptr || a.owner != b.owner;
    }
};

// The simulation's narrow phase only for pairs the solver pushes apart: a
// dynamic body against a solid. The solver drops the contacts of every other
// pair (zones, lines that do not push, two placed bodies) unread, and the
// touches the game hears are measured apart, after the step (detect).
void pushingPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
    const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (dispatcher.needsResponse(a, b))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

// Bullet's pools are made (and cleared) with each world, that is with each
// scene; a court has a few dozen pairs at most, and a pool that runs out
// only means Bullet allocates the rest one by one.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

struct BulletWorld::World {
    PairFilter filter;  // first: the pair cache keeps a pointer to it
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    World() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(pushingPairsOnly);
    }
};

BulletWorld::BulletWorld() : world_(std::make_unique<World>()) {}

BulletWorld::~BulletWorld() {
    while (!bodies_.empty()) remove(bodies_.back().get());
}

void BulletWorld::resetIfEmpty() {
    if (!bodies_.empty() || !used_) return;
    world_ = std::make_unique<World>();
    used_ = false;
}

BulletWorld::Body* BulletWorld::add(const BodySpec& desc, const Pose& pose, void* user) {
    auto body = std::make_unique<Body>();
    body->desc = desc;
    body->user = user;
    body->shape = makeShape(desc.shape);
    btVector3 inertia(0, 0, 0);
    const float mass = desc.dynamic ? desc.mass : 0.0f;
    if (desc.dynamic) body->shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->shape.get(), inertia);
    info.m_startWorldTransform = toBt(pose);
    body->rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *body->rigid;
    rigid.setUserPointer(body.get());
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = rigid.getCollisionFlags();
    if (!desc.dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (desc.trigger || !desc.pushes) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    if (desc.freezeRotation) rigid.setAngularFactor(0);
    body->from = body->target = info.m_startWorldTransform;

    const bool shaped = desc.shape.kind != ShapeKind::None;
    const int group = desc.withBody ? kWithBody : kWithoutBody;
    const int mask = !shaped         ? 0
                     : desc.withBody ? (kWithBody | kWithoutBody | kQuery)
                                     : (kWithBody | kQuery);
    world_->world.addRigidBody(&rigid, group, mask);
    // Nothing sleeps: figures are moved from outside and must always be seen.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    if (desc.dynamic) ++dynamicCount_;
    used_ = true;
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
}

void BulletWorld::remove(Body* body) {
    world_->world.removeRigidBody(body->rigid.get());
    if (body->desc.dynamic) --dynamicCount_;
    std::erase_if(bodies_, [body](const auto& b) { return b.get() == body; });
}

Pose BulletWorld::pose(const Body& body) const {
    const btTransform& t = body.rigid->getWorldTransform();
    return {fromBt(t.getOrigin()), fromBt(t.getRotation())};
}

void BulletWorld::teleport(Body& body, const Pose& pose) {
    body.rigid->setWorldTransform(toBt(pose));
    body.rigid->setInterpolationWorldTransform(toBt(pose));
}

Vector3 BulletWorld::velocity(const Body& body) const {
    return fromBt(body.rigid->getLinearVelocity());
}

void BulletWorld::setVelocity(Body& body, Vector3 velocity) {
    body.rigid->setLinearVelocity(toBt(velocity));
}

void BulletWorld::setGravity(Body& body, Vector3 acceleration) {
    body.rigid->setGravity(toBt(acceleration));
}

void BulletWorld::addForce(Body& body, Vector3 force) {
    body.force += toBt(force);
}

void BulletWorld::moveTo(Body& body, const Pose& pose) {
    body.from = body.rigid->getWorldTransform();
    body.target = toBt(pose);
}

void BulletWorld::placeAt(Body& body, const Pose& pose) {
    body.from = body.target = toBt(pose);
    body.rigid->setWorldTransform(body.target);
    body.rigid->setInterpolationWorldTransform(body.target);
}

void BulletWorld::simulate(float seconds) {
    if (dynamicCount_ == 0) {
        // Nothing to push: placed bodies just go where they belong.
        for (auto& b : bodies_) {
            b->rigid->setWorldTransform(b->target);
            b->rigid->setInterpolationWorldTransform(b->target);
            b->from = b->target;
        }
        return;
    }
    const int steps =
        std::clamp(static_cast<int>(std::ceil(seconds / kLongestSubstep)), 1, kMaxSubsteps);
    const float h = seconds / static_cast<float>(steps);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        for (auto& b : bodies_) {
            if (b->desc.dynamic)
                b->rigid->applyCentralForce(b->force);
            else
                b->rigid->setWorldTransform(between(b->from, b->target, t));
        }
        // No fixed step of Bullet's own: exactly one step of h seconds.
        world_->world.stepSimulation(h, 0);
    }
    for (auto& b : bodies_) {
        b->force.setZero();
        b->from = b->target;
    }
}

namespace {
// The deepest points of one pair, measured afresh: a persistent manifold
// keeps points that no longer tell whether the shapes still meet.
struct DeepestPoints final : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoints(const btCollisionObject* a_) : a(a_) { m_closestDistanceThreshold = 1; }
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (found && p.getDistance() >= distance) return 0;
        found = true;
        distance = p.getDistance();
        point = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5);
        normalOnB = w0->getCollisionObject() == a ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        return 0;
    }
    const btCollisionObject* a;
    bool found = false;
    btScalar distance = 0;
    btVector3 point{0, 0, 0};
    btVector3 normalOnB{0, 0, 0};  // from b towards a
};

// A capsule's or sphere's core, in world space.
bool roundCore(const btCollisionObject& o, Segment& core) {
    const btCollisionShape* shape = o.getCollisionShape();
    const btTransform& t = o.getWorldTransform();
    btScalar half = 0;
    if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
        half = static_cast<const btCapsuleShape*>(shape)->getHalfHeight();
    else if (shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE)
        return false;
    const btVector3 up = t.getBasis().getColumn(1) * half;
    core = {fromBt(t.getOrigin() - up), fromBt(t.getOrigin() + up)};
    return true;
}

// Closed forms for the pairs the court has (figures against lines, zones
// and each other): a core against a core or a box. Bullet's box is its
// core box grown by the margin, as its own tests see it. False for a pair
// of other shapes.
bool coreDistance(const btCollisionObject& a, const btCollisionObject& b, btScalar& distance) {
    Segment core;
    const btCollisionObject* other = &b;
    if (!roundCore(a, core)) {
        if (!roundCore(b, core)) return false;
        other = &a;
    }
    const auto& round = other == &b ? a : b;
    const btScalar margins =
        static_cast<const btConvexShape*>(round.getCollisionShape())->getMarginNonVirtual() +
        static_cast<const btConvexShape*>(other->getCollisionShape())->getMarginNonVirtual();
    Segment otherCore;
    if (roundCore(*other, otherCore)) {
        distance = distanceBetween(core, otherCore) - margins;
        return true;
    }
    if (other->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const auto* box = static_cast<const btBoxShape*>(other->getCollisionShape());
    const btTransform toBox = other->getWorldTransform().inverse();
    const Segment local{fromBt(toBox(toBt(core.from))), fromBt(toBox(toBt(core.to)))};
    distance = distanceToBox(local, fromBt(box->getImplicitShapeDimensions())) - margins;
    return true;
}

// Whether two convex shapes come within `offset`: in closed form where the
// pair has one, else GJK on their cores (all our shapes are a core grown by
// a margin), so no penetration depth is worked out for shapes that are
// simply inside a zone.
bool within(const btCollisionObject& a, const btCollisionObject& b, btScalar offset,
            btCollisionWorld& world) {
    if (btScalar d = 0; coreDistance(a, b, d)) return d <= offset;
    const auto* sa = static_cast<const btConvexShape*>(a.getCollisionShape());
    const auto* sb = static_cast<const btConvexShape*>(b.getCollisionShape());
    btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
    btGjkEpaSolver2::sResults r;
    if (btGjkEpaSolver2::Distance(sa, a.getWorldTransform(), sb, b.getWorldTransform(), guess, r))
        return r.distance - sa->getMarginNonVirtual() - sb->getMarginNonVirtual() <= offset;
    if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    DeepestPoints deepest(&a);  // GJK gave up: ask the full narrow phase
    world.contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b),
                          deepest);
    return deepest.found && deepest.distance <= offset;
}
}  // namespace

void BulletWorld::detect(float offset, std::vector<Touch>& touches) {
    btDiscreteDynamicsWorld& world = world_->world;
    world.updateAabbs();
    world.computeOverlappingPairs();
    const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (within(*a, *b, offset, world)) touches.push_back({owning(a).user, owning(b).user});
    }
}

ContactPoint BulletWorld::contactPoint(const Body& a, const Body& b) const {
    DeepestPoints deepest(a.rigid.get());
    world_->world.contactPairTest(a.rigid.get(), b.rigid.get(), deepest);
    if (deepest.found) return {fromBt(deepest.point), fromBt(deepest.normalOnB)};
    // Not expected once detect found them: fall back to the line between them.
    const btVector3 pa = a.rigid->getWorldTransform().getOrigin();
    const btVector3 pb = b.rigid->getWorldTransform().getOrigin();
    return {fromBt((pa + pb) * btScalar(0.5)), fromBt((pa - pb).safeNormalize())};
}

namespace {
struct RayFilter final : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, bool triggers, bool (*acceptUser)(void*))
        : ClosestRayResultCallback(from, to), hitTriggers(triggers), accept(acceptUser) {
        m_collisionFilterGroup = kQuery;
        m_collisionFilterMask = kWithBody | kWithoutBody;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const BulletWorld::Body& body =
            owning(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return (hitTriggers || !body.desc.trigger) && accept(body.user);
    }
    bool hitTriggers;
    bool (*accept)(void*);
};
}  // namespace

std::optional<RayHit> BulletWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           bool hitTriggers, bool (*accept)(void* user)) const {
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction * maxDistance);
    RayFilter ray(from, to, hitTriggers, accept);
    world_->world.rayTest(from, to, ray);
    if (!ray.hasHit()) return std::nullopt;
    return RayHit{owning(ray.m_collisionObject).user, fromBt(ray.m_hitPointWorld),
                  fromBt(ray.m_hitNormalWorld), ray.m_closestHitFraction * maxDistance};
}

}  // namespace kr::physics
