// The steps of CommonActions that copy placement from one object onto
// others, and that attach objects to parents and detach them.

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "presentation/CommonActions.h"

namespace kr {

namespace {

// Neither stands for a mode text that was not recognised, and turns the copy into a no-op.
enum class Space { Local, World, Neither };

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Case does not matter, so "Local" and "LOCAL" both match, but the text is not trimmed: " world"
// gives Neither.
Space spaceNamed(std::string_view text) {
    const std::string mode = lowerCase(text);
    if (mode == "local") return Space::Local;
    if (mode == "world") return Space::World;
    return Space::Neither;
}

// How one kind of placement value is read and written, locally and in the world.
template <class V>
struct Placement {
    // Member pointers let copyOne serve positions, angles and rotations alike, with the space
    // chosen at run time.
    V (Transform::*local)() const;
    void (Transform::*setLocal)(V);
    V (Transform::*world)() const;
    void (Transform::*setWorld)(V);
};

const Placement<Vector3> kPosition{&Transform::localPosition, &Transform::setLocalPosition,
                                   &Transform::position, &Transform::setPosition};
// Angles travel as a Vector3 and kRotation as a Quaternion, so each has a table of its own.
const Placement<Vector3> kEulerAngles{&Transform::localEulerAngles, &Transform::setLocalEulerAngles,
                                      &Transform::eulerAngles, &Transform::setEulerAngles};
const Placement<Quaternion> kRotation{&Transform::localRotation, &Transform::setLocalRotation,
                                      &Transform::rotation, &Transform::setRotation};

// Reads the source afresh for the target, so a source among the targets (or
// above one) is read as it stands by then.
template <class V>
void copyOne(const Placement<V>& value, Space from, const GameObject& source, Space to,
             GameObject& target) {
    // One unknown mode is enough to leave the target untouched.
    if (from == Space::Neither || to == Space::Neither) return;
    const Transform& s = source.transform();
    // The value is carried over as it is, without conversion between spaces. A source at local (2,
    // 0, 0) under an unturned, unscaled parent at (3, 0, 0) stands at world (5, 0, 0); copied from
    // local to world, it puts the target at world (2, 0, 0).
    const V v = from == Space::Local ? (s.*value.local)() : (s.*value.world)();
    Transform& t = target.transform();
    if (to == Space::Local)
        (t.*value.setLocal)(v);
    else
        (t.*value.setWorld)(v);
}

template <class V>
void copyToAll(const Placement<V>& value, std::string_view sourceMode, const GameObject& source,
               std::string_view targetMode, const ObjectList& targets) {
    // Both modes are parsed once, ahead of the loop, as they hold for the whole list.
    const Space from = spaceNamed(sourceMode);
    const Space to = spaceNamed(targetMode);
    for (std::size_t i = 0; i < targets.size(); ++i) copyOne(value, from, source, to, *targets[i]);
}

// The strings and the source are held by value so that they last through the delay. The target
// list is only referenced and must outlive the routine.
Routine copyTransform(float initialDelay, std::string sourceTransformTaype,
                      Ref<GameObject> sourceObject, std::string targetTransformTaype,
                      const ObjectList& targetObjects) {
    co_await wait(initialDelay);
    const Space from = spaceNamed(sourceTransformTaype);
    const Space to = spaceNamed(targetTransformTaype);
    // Position and rotation share the two modes. Scale follows in a second pass, after all the
    // targets have been placed.
    for (std::size_t i = 0; i < targetObjects.size(); ++i) {
        copyOne(kPosition, from, *sourceObject, to, *targetObjects[i]);
        copyOne(kRotation, from, *sourceObject, to, *targetObjects[i]);
    }
    // Scale whatever the modes said.
    for (std::size_t i = 0; i < targetObjects.size(); ++i)
        targetObjects[i]->transform().setLocalScale(sourceObject->transform().localScale());
}

// The axis of a scale: 0, 1, 2 for "x", "y", "z"; 3 for "xyz"; none otherwise.
std::optional<int> axisNamed(std::string_view text) {
    const std::string axis = lowerCase(text);
    if (axis == "x") return 0;
    if (axis == "y") return 1;
    if (axis == "z") return 2;
    if (axis == "xyz") return 3;
    return std::nullopt;
}

// Lies just past the real axes 0 to 2 and must be handled before component is called.
constexpr int kAllAxes = 3;

// Returns a reference, so the same call reads an axis or writes it. Any number other than 0 or 1
// means z, so kAllAxes would pass silently as z.
float& component(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// One source axis onto the target's named axis, or onto all three; the whole
// source scale onto any target.
Vector3 scaledTarget(Vector3 source, int sourceAxis, Vector3 target,
                     std::optional<int> targetAxis) {
    // Tested first, so a whole source scale is copied even when the target axis is unknown.
    if (sourceAxis == kAllAxes) return source;
    if (!targetAxis) return target;
    // From a source of (2, 3, 4), axis y onto x turns a target of (1, 1, 1) into (3, 1, 1); onto
    // all axes it gives (3, 3, 3). Both vectors are copies, so nothing changes until the caller
    // sets the result.
    const float v = component(source, sourceAxis);
    if (*targetAxis == kAllAxes) return {v, v, v};
    component(target, *targetAxis) = v;
    return target;
}

Routine copyScale(Services& services, float initialDelay, std::string axisSourceObject,
                  Ref<GameObject> sourceObject, std::string axisTargetObject,
                  const ObjectList& targetObjects) {
    co_await wait(initialDelay);
    const std::optional<int> sourceAxis = axisNamed(axisSourceObject);
    // An unknown source axis is logged and ends the step. An unknown target axis is not logged; it
    // leaves targets as they are unless the source axis is "xyz".
    if (!sourceAxis) {
        services.log().info("BC...Which axisSourceObject is this?");
        co_return;
    }
    const std::optional<int> targetAxis = axisNamed(axisTargetObject);
    for (std::size_t i = 0; i < targetObjects.size(); ++i) {
        Transform& t = targetObjects[i]->transform();
        // The source scale is read again for each target, so if the source is itself in the list,
        // later targets get its new scale.
        t.setLocalScale(scaledTarget(sourceObject->transform().localScale(), *sourceAxis,
                                     t.localScale(), targetAxis));
    }
}

}  // namespace

Routine CommonActions::SetTransform(float initialDelay, std::string sourceTransformTaype,
                                    Ref<GameObject> sourceObject, std::string targetTransformTaype,
                                    HeldList targetObjects) {
    return copyTransform(initialDelay, std::move(sourceTransformTaype), std::move(sourceObject),
                         std::move(targetTransformTaype), targetObjects.get());
}

// Acts at once, with no delay, and leaves rotation and scale alone. SetEulerAngles and SetRotation
// work the same way on their own values.
void CommonActions::SetPosition(std::string_view sourceTransformTaype,
                                const Ref<GameObject>& sourceObject,
                                std::string_view targetTransformTaype,
                                const ObjectList& targetObjects) {
    copyToAll(kPosition, sourceTransformTaype, *sourceObject, targetTransformTaype, targetObjects);
}

void CommonActions::SetEulerAngles(std::string_view sourceTransformTaype,
                                   const Ref<GameObject>& sourceObject,
                                   std::string_view targetTransformTaype,
                                   const ObjectList& targetObjects) {
    copyToAll(kEulerAngles, sourceTransformTaype, *sourceObject, targetTransformTaype,
              targetObjects);
}

void CommonActions::SetRotation(std::string_view sourceTransformTaype,
                                const Ref<GameObject>& sourceObject,
                                std::string_view targetTransformTaype,
                                const ObjectList& targetObjects) {
    copyToAll(kRotation, sourceTransformTaype, *sourceObject, targetTransformTaype, targetObjects);
}

Routine CommonActions::SetScale(float initialDelay, std::string axisSourceObject,
                                Ref<GameObject> sourceObject, std::string axisTargetObject,
                                HeldList targetObjects) {
    return copyScale(services_, initialDelay, std::move(axisSourceObject), std::move(sourceObject),
                     std::move(axisTargetObject), targetObjects.get());
}

// Returns the first match in the current scene that is active in the hierarchy and not destroyed.
// With no current scene, or no such object, it throws, so callers never have to test for null.
GameObject& CommonActions::tagged(std::string_view tag) const {
    if (const Scene* scene = services_.scenes().current())
        for (GameObject* o : scene->findAllWithTag(tag))
            if (o->activeInHierarchy() && !o->destroyed()) return *o;
    throw MissingReference("no active object tagged \"" + std::string(tag) + "\"");
}

void CommonActions::SetParent(std::string_view child, std::string_view parentTag) {
    // Looked up in a statement of its own because the order of evaluating call arguments is not
    // fixed: a missing child is reported before a missing parent. Both are found before anything
    // changes.
    GameObject& c = tagged(child);
    SetParent(c, tagged(parentTag));
}

void CommonActions::SetParent(std::string_view child, const Ref<GameObject>& parentTag) {
    SetParent(tagged(child), parentTag);
}

void CommonActions::SetParent(const Ref<GameObject>& child, std::string_view parentTag) {
    SetParent(child, tagged(parentTag));
}

// The other SetParent overloads turn their tags into objects and end here.
void CommonActions::SetParent(const Ref<GameObject>& child, const Ref<GameObject>& parent) {
    child->transform().setParent(&parent->transform(), true);
}

void CommonActions::Unparent(const Ref<GameObject>& child) {
    // A null parent detaches the child.
    child->transform().setParent(nullptr, true);
}

void CommonActions::Unparent(std::string_view child) {
    Unparent(tagged(child));
}

}  // namespace kr
