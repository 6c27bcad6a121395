#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace kr {

using physics::BodySpec;
using physics::BulletWorld;
using physics::EventKind;
using physics::Pose;
using physics::ShapeKind;
using physics::ShapeSpec;

namespace {
constexpr float kContactOffset = 0.01f;  // metres: nearer than this is touching
constexpr float kSmallest = 1e-4f;  // metres or kilograms: sizes and masses below count as this

// A collider the world knows, or a rigid body that has no collider.
struct Entry {
    std::uint64_t id = 0;            // never reused: pairs are keyed by it
    const Component* key = nullptr;  // the collider, or the rigid body when it has none
    Ref<Component> life;             // ... and whether it still exists
    Ref<Collider> collider;
    Ref<GameObject> object;
    Ref<Rigidbody> carried;  // the object's own Rigidbody, when this collider carries its motion
    BodySpec desc;
    BulletWorld::Body* body = nullptr;
    std::size_t order = 0;  // creation order of the object, then component order
    std::uint64_t seenAt = 0;
    Pose written;  // dynamic: the transform's pose as the last step left it
    Vector3 writtenVelocity;
};

enum class PairKind : std::uint8_t { Contact, Trigger };

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct Pair {
    PairKey key;  // the two ids, the lower first
    PairKind kind;
    Entry* a;  // the lower id
    Entry* b;
    Vector3 point;
    Vector3 normal;  // from b towards a
};

bool keyOrder(const Pair& x, const Pair& y) {
    return x.key < y.key;
}

float atLeast(float v) {
    return std::max(std::abs(v), kSmallest);
}
Vector3 abs3(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

ShapeSpec shapeOf(const Collider& c, Vector3 worldScale) {
    const Vector3 s = abs3(worldScale);
    switch (c.shape()) {
        case Collider::Shape::Box: {
            const Vector3 half = static_cast<const BoxCollider&>(c).size.scaled(s) * 0.5f;
            return {ShapeKind::Box, {atLeast(half.x), atLeast(half.y), atLeast(half.z)}};
        }
        case Collider::Shape::Sphere: {
            const float r = static_cast<const SphereCollider&>(c).radius;
            return {ShapeKind::Sphere, {atLeast(r * std::max({s.x, s.y, s.z})), 0, 0}};
        }
        case Collider::Shape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            return {
                ShapeKind::Capsule,
                {atLeast(capsule.radius * std::max(s.x, s.z)), atLeast(capsule.height * s.y), 0}};
        }
    }
    return {};
}

// The shape sits at the collider's centre through the transform.
Pose shapePose(const Entry& e) {
    const Transform& t = e.object->transform();
    const Vector3 centre = e.collider ? e.collider->center : Vector3::zero();
    return {t.transformPoint(centre), t.rotation()};
}

Pose objectPose(const Entry& e) {
    return {e.object->transform().position(), e.object->transform().rotation()};
}

bool acceptLive(void* user) {
    return static_cast<Entry*>(user)->life.valid();
}
}  // namespace

struct PhysicsWorld::State {
    explicit State(PhysicsBodies& b) : bodies(b) {}
    PhysicsBodies& bodies;
    BulletWorld bullet;
    std::vector<std::unique_ptr<Entry>> entries;  // in order of first sight
    std::unordered_map<const Component*, Entry*> byKey;
    std::vector<Pair> pairs;  // touching after the last step, by key
    std::vector<Pair> found;  // this step's, by key
    physics::EventQueue events;
    std::vector<physics::Touch> touches;
    std::uint64_t nextId = 1;
    std::uint64_t serial = 0;
    std::size_t order = 0;
    int dynamicCount = 0;
    Vector3 gravity{0, -9.81f, 0};

    void forgetGone(const Scene& scene);
    void sync(Scene& scene);
    void syncObject(const PhysicsBodies::Holder& holder);
    void see(Component& key, Collider* collider, Rigidbody* carried);
    static BodySpec specFor(const Entry& e, Collider* collider, Rigidbody* carried);
    bool followsDynamicBody(const Entry& e) const;
    void build(Entry& e, const BodySpec& desc);
    void leaveUnseen();
    void leave(Entry& e, bool tellExits);
    void prepare();
    void writeBack();
    void detect();
    void emit(EventKind kind, const Pair& pair);
};

// Entries whose collider died unseen (their scene went away) go silently.
void PhysicsWorld::State::forgetGone(const Scene& scene) {
    std::vector<Entry*> gone;
    for (const auto& e : entries)
        if (!e->life.valid() || &e->object->scene() != &scene) gone.push_back(e.get());
    for (Entry* e : gone) leave(*e, false);
    bullet.resetIfEmpty();
}

void PhysicsWorld::State::sync(Scene& scene) {
    ++serial;
    order = 0;
    for (const PhysicsBodies::Holder* holder : bodies.holders())
        if (&holder->object->scene() == &scene) syncObject(*holder);
}

void PhysicsWorld::State::syncObject(const PhysicsBodies::Holder& holder) {
    const GameObject& object = *holder.object;
    const bool present = object.activeInHierarchy() && !object.destroyed();
    Rigidbody* own = holder.ownBody();
    bool carriedYet = false;  // the first enabled collider carries the object's own body
    for (Collider* collider : holder.colliders) {
        ++order;
        if (present && collider->enabled()) {
            see(*collider, collider, carriedYet ? nullptr : own);
            carriedYet = true;
        } else if (auto it = byKey.find(collider); it != byKey.end()) {
            it->second->order = order;  // about to leave; keeps its place in the queue
        }
    }
    if (own && !carriedYet && present) {
        ++order;
        see(*own, nullptr, own);
    }
}

void PhysicsWorld::State::see(Component& key, Collider* collider, Rigidbody* carried) {
    Entry*& slot = byKey[&key];
    if (!slot) {
        entries.push_back(std::make_unique<Entry>());
        slot = entries.back().get();
        slot->id = nextId++;
        slot->key = &key;
        slot->life = key;
        slot->collider = collider;
        slot->object = key.gameObject();
    }
    Entry& e = *slot;
    e.order = order;
    e.seenAt = serial;
    e.carried = carried;
    const BodySpec desc = specFor(e, collider, carried);
    if (!e.body || !(desc == e.desc)) build(e, desc);
}

BodySpec PhysicsWorld::State::specFor(const Entry& e, Collider* collider, Rigidbody* carried) {
    Rigidbody* attached = carried ? carried : collider->attachedRigidbody();
    BodySpec s;
    if (collider) s.shape = shapeOf(*collider, e.object->transform().lossyScale());
    s.trigger = collider && collider->isTrigger;
    s.pushes = !collider || collider->pushes;
    s.withBody = attached != nullptr;
    s.dynamic = carried && !carried->isKinematic;
    s.mass = s.dynamic ? std::max(carried->mass, kSmallest) : 0.0f;
    s.freezeRotation = s.dynamic && carried->freezeRotation;
    s.owner = attached;
    s.object = collider ? &collider->gameObject() : &carried->gameObject();
    return s;
}

// First sight, or a change of shape, size or kind: a new Bullet body. The
// entry and its pairs stay, so a rebuild starts no contact over.
void PhysicsWorld::State::build(Entry& e, const BodySpec& desc) {
    const bool wasDynamic = e.body && e.desc.dynamic;
    if (e.body) {
        bullet.remove(e.body);
        dynamicCount -= e.desc.dynamic ? 1 : 0;
    }
    if (wasDynamic && !desc.dynamic && e.carried) e.carried->velocity = Vector3::zero();
    e.desc = desc;
    e.body = bullet.add(desc, shapePose(e), &e);
    if (!desc.dynamic) return;
    ++dynamicCount;
    e.written = objectPose(e);
    e.writtenVelocity = e.carried->velocity;
    bullet.setVelocity(*e.body, e.writtenVelocity);
}

void PhysicsWorld::State::leaveUnseen() {
    std::vector<Entry*> gone;
    for (const auto& e : entries)
        if (e->seenAt != serial) gone.push_back(e.get());
    for (Entry* e : gone) leave(*e, true);
}

// Out of the world: its zones hear an exit (when told to), contacts just end.
void PhysicsWorld::State::leave(Entry& e, bool tellExits) {
    std::erase_if(pairs, [&](const Pair& pair) {
        if (pair.a != &e && pair.b != &e) return false;
        if (tellExits && pair.kind == PairKind::Trigger) emit(EventKind::TriggerExit, pair);
        return true;
    });
    bullet.remove(e.body);
    dynamicCount -= e.desc.dynamic ? 1 : 0;
    byKey.erase(e.key);
    std::erase_if(entries, [&e](const auto& p) { return p.get() == &e; });
}

// Poses, velocities, gravity and forces from the scene into Bullet.
void PhysicsWorld::State::prepare() {
    for (const auto& p : entries) {
        Entry& e = *p;
        if (!e.desc.dynamic) {
            bullet.moveTo(*e.body, shapePose(e));
            if (e.carried) e.carried->takePendingForce();  // kinematic: forces are dropped
            continue;
        }
        Rigidbody& rb = *e.carried;
        if (const Pose at = objectPose(e); !(at == e.written)) {
            // The game moved it: it goes there, velocity kept.
            bullet.teleport(*e.body, shapePose(e));
            e.written = at;
        }
        if (!(rb.velocity == e.writtenVelocity)) bullet.setVelocity(*e.body, rb.velocity);
        bullet.setGravity(*e.body, rb.useGravity ? gravity : Vector3::zero());
        bullet.addForce(*e.body, rb.takePendingForce());
    }
}

bool PhysicsWorld::State::followsDynamicBody(const Entry& e) const {
    for (const Transform* t = &e.object->transform(); t; t = t->parent())
        if (const Rigidbody* body = bodies.bodyOf(t->gameObject()); body && !body->isKinematic)
            return true;
    return false;
}

void PhysicsWorld::State::writeBack() {
    if (dynamicCount == 0) return;
    for (const auto& p : entries) {
        Entry& e = *p;
        if (!e.desc.dynamic) continue;
        const Pose pose = bullet.pose(*e.body);
        Transform& t = e.object->transform();
        const Vector3 centre = e.collider ? e.collider->center : Vector3::zero();
        t.setRotation(pose.rotation);
        t.setPosition(pose.position - pose.rotation * centre.scaled(t.lossyScale()));
        e.written = objectPose(e);
        e.carried->velocity = e.writtenVelocity = bullet.velocity(*e.body);
    }
    // Colliders on a dynamic body's object or its children follow it before
    // the detection; the others are where the simulation left them.
    for (const auto& p : entries)
        if (!p->desc.dynamic && followsDynamicBody(*p)) bullet.placeAt(*p->body, shapePose(*p));
}

// This step's touching pairs against the last step's, both sorted by key
// and walked side by side: exits of zones left, then contact begins and
// zone enters and stays, in the order of the keys.
void PhysicsWorld::State::detect() {
    touches.clear();
    bullet.detect(kContactOffset, touches);
    found.clear();
    for (const physics::Touch& t : touches) {
        auto* a = static_cast<Entry*>(t.a);
        auto* b = static_cast<Entry*>(t.b);
        if (a->id > b->id) std::swap(a, b);
        const PairKind kind =
            a->desc.trigger || b->desc.trigger ? PairKind::Trigger : PairKind::Contact;
        found.push_back({{a->id, b->id}, kind, a, b, {}, {}});
    }
    // The broadphase reports each pair once, so the keys are all different.
    std::sort(found.begin(), found.end(), keyOrder);
    // Whether `pair` was in `in` with the same kind; `at` walks `in` along.
    auto kept = [](const Pair& pair, const std::vector<Pair>& in, std::size_t& at) {
        while (at < in.size() && in[at].key < pair.key) ++at;
        return at < in.size() && in[at].key == pair.key && in[at].kind == pair.kind;
    };
    std::size_t at = 0;
    for (const Pair& was : pairs)
        if (was.kind == PairKind::Trigger && !kept(was, found, at))
            emit(EventKind::TriggerExit, was);
    at = 0;
    for (Pair& pair : found) {
        const bool fresh = !kept(pair, pairs, at);
        if (pair.kind == PairKind::Contact) {
            if (!fresh) continue;
            const physics::ContactPoint where = bullet.contactPoint(*pair.a->body, *pair.b->body);
            pair.point = where.point;
            pair.normal = where.normalOnB;
            emit(EventKind::ContactBegin, pair);
            continue;
        }
        if (fresh) emit(EventKind::TriggerEnter, pair);
        emit(EventKind::TriggerStay, pair);
    }
    pairs.swap(found);
}

void PhysicsWorld::State::emit(EventKind kind, const Pair& pair) {
    events.add({kind, pair.a->collider, pair.b->collider, pair.a->order, pair.b->order, pair.point,
                pair.normal});
}

PhysicsWorld::PhysicsWorld(PhysicsBodies& bodies) : state_(std::make_unique<State>(bodies)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(Scene& scene, float gameSeconds) {
    if (!(gameSeconds > 0)) return;  // paused: nothing moves, nothing new happens
    State& s = *state_;
    s.forgetGone(scene);
    s.sync(scene);
    s.leaveUnseen();
    s.prepare();
    s.bullet.simulate(gameSeconds);
    s.writeBack();
    s.detect();
    s.events.deliver();
}

void PhysicsWorld::beforeRemovals(Scene&) {
    State& s = *state_;
    // An exit may destroy more objects; they leave in the next round.
    for (;;) {
        std::vector<Entry*> going;
        for (const auto& e : s.entries)
            if (e->life.valid() && e->object->destroyed()) going.push_back(e.get());
        if (going.empty()) return;
        for (Entry* e : going) s.leave(*e, true);
        s.events.deliver();
    }
}

Vector3 PhysicsWorld::gravity() const {
    return state_->gravity;
}

void PhysicsWorld::setGravity(Vector3 gravity) {
    state_->gravity = gravity;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction,
                                                float maxDistance, bool hitTriggers) const {
    const Vector3 unit = direction.normalized();
    if (unit == Vector3::zero() || !(maxDistance > 0)) return std::nullopt;
    const auto hit =
        state_->bullet.raycast(origin, unit, std::min(maxDistance, 1e4f), hitTriggers, acceptLive);
    if (!hit) return std::nullopt;
    return RaycastHit{static_cast<Entry*>(hit->user)->collider.get(), hit->point, hit->normal,
                      hit->distance};
}

std::size_t PhysicsWorld::bodyCount() const {
    return state_->entries.size();
}

}  // namespace kr
