/*
 * Builds the timed steps out of small parts. Most public methods pick an action (switchTo,
 * triggerOn, wear, paint or a lambda) and hand it with the list to afterWait, a coroutine that
 * waits and then runs the action on the objects through forEachObject. Slicing visibility over
 * time and placing copies have coroutines of their own. The list travels as a reference all the
 * way, while delays, triggers, materials and colours are stored in the routine. Highlight is no
 * routine and does its work inside the call.
 */
#include "presentation/CommonActions.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectCopy.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Require.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "presentation/ObjectLists.h"

namespace kr {

namespace {

constexpr const char* kHighlightTemplate = "Highlight";

// Waits, then acts on every object of the list or lists, in order.
template <class Lists, class Act>
Routine afterWait(float initialDelay, const Lists& lists, Act act) {
    co_await wait(initialDelay);
    forEachObject(lists, act);
}

auto switchTo(bool visibilityStatus) {
    return [visibilityStatus](GameObject& o) { o.setActive(visibilityStatus); };
}

auto triggerOn(std::string trigger) {
    // The closure owns the string and lives in the routine; a reference to the parameter would
    // dangle once triggerOn returns.
    return [trigger = std::move(trigger)](GameObject& o) {
        requireComponent<Animator>(o).setTrigger(trigger);
    };
}

auto wear(MaterialRef material) {
    return [material = std::move(material)](GameObject& o) {
        // The listed objects come to share this one material, whereas paint goes through
        // material(), so its colour stays with the one renderer.
        requireComponent<Renderer>(o).setSharedMaterialAt(0, material);
    };
}

auto paint(Color color) {
    return [color](GameObject& o) { requireComponent<Renderer>(o).material().color = color; };
}

// Only these two spellings count: "PLAY" matches neither this nor isStop, and the step then waits
// and changes nothing.
bool isPlay(std::string_view action) {
    return action == "Play" || action == "play";
}
bool isStop(std::string_view action) {
    return action == "Stop" || action == "stop";
}

Routine visibilityInSlices(Services& services, bool visibilityStatus, float initialDelay,
                           float duration, const ObjectList& myObject) {
    co_await wait(initialDelay);
    // An empty list gives 0 here, but the loop is then never entered and nothing is divided by it.
    const auto count = static_cast<float>(myObject.size());
    for (std::size_t i = 0; i < myObject.size(); ++i) {
        // 5 objects over 1 second get 0.2 s each. What a frame overshoots is not carried into the
        // next slice: with frames of 0.15 s each slice lasts two frames, 0.3 s, so the whole takes
        // longer than `duration`.
        float remaining = duration / count;
        // `duration` must be above 0 for a slice to run and its object's flag to be set.
        while (remaining > 0) {
            // The flag is written in every frame of the slice. The entry is looked up anew each
            // time with at(), which throws if the list has shrunk below `i` during a wait instead
            // of reading past its end.
            myObject.at(i)->setActive(visibilityStatus);
            co_await nextFrame();
            remaining -= services.time().deltaTime();
        }
    }
}

// A copy of the template in `object`, fitted to it and wearing its mesh.
GameObject& shellFor(const Prefab& shellTemplate, GameObject& object) {
    GameObject& shell = shellTemplate.instantiate(object.scene(), &object);
    Transform& t = shell.transform();
    // Clears the placement the template came with. The values are local to `object`, so the shell
    // lies over it and follows its moves, turns and scale.
    t.setLocalPosition(Vector3::zero());
    t.setLocalRotation(Quaternion::identity());
    t.setLocalScale(Vector3::one());
    requireComponent<MeshFilter>(shell).setMesh(requireComponent<MeshFilter>(object).mesh());
    return shell;
}

Routine placeArrow(Ref<GameObject> arrow, Ref<GameObject> spawnTarget, Ref<GameObject> lookAtTarget,
                   float initialDelay, float distanceFromCam, float heightFromGround) {
    co_await wait(initialDelay);
    // The arrow and both targets are read after the wait, so the copy is placed by where they
    // stand then, not when the step was called.
    GameObject& copy = copyObject(*arrow);
    Transform& t = copy.transform();
    const Transform& from = spawnTarget->transform();
    Vector3 at = from.position() + from.forward() * distanceFromCam;
    // Replaces the height instead of adding to it: from (0, 1.6, 0) facing +z, a distance of 2 and
    // a height of 0.5 give (0, 0.5, 2). When the forward axis tilts up or down, the distance over
    // the ground gets shorter.
    at.y = heightFromGround;
    t.setPosition(at);
    const Vector3 towards = lookAtTarget->transform().position() - at;
    // Standing on the target leaves the copy as it was turned.
    if (towards.length() > 1e-6f) t.setRotation(Quaternion::lookRotation(towards, Vector3::up()));
}

Routine spawnBeforeCamera(Ref<Camera> camera, Ref<GameObject> spawnObject, float initialDelay,
                          std::string tag) {
    co_await wait(initialDelay);
    const Vector3 at = camera->viewportToWorldPoint({0.5f, 0.5f, 2});
    GameObject& copy = copyObject(*spawnObject);
    copy.transform().setPosition(at);
    copy.transform().setRotation(Quaternion::identity());
    // An empty tag is not written, so the copy keeps the one copyObject left it with.
    if (!tag.empty()) copy.setTag(std::move(tag));
}

}  // namespace

void CommonActions::LevelChange(const std::string& levelName) {
    services_.scenes().load(levelName);
}

Routine CommonActions::Visibility(bool visibilityStatus, float initialDelay, HeldList myObject) {
    // get() passes on the caller's own list. A reference to the wrapper `myObject` would dangle
    // during the wait, since the wrapper ends with this call.
    return afterWait(initialDelay, myObject.get(), switchTo(visibilityStatus));
}

Routine CommonActions::Visibility(bool visibilityStatus, float initialDelay, HeldLists myObject) {
    return afterWait(initialDelay, myObject.get(), switchTo(visibilityStatus));
}

Routine CommonActions::Visibility(bool visibilityStatus, float initialDelay, float duration,
                                  HeldList myObject) {
    // The routine gets the engine's services and not this instance, so it can outlive the
    // CommonActions object that made it.
    return visibilityInSlices(services_, visibilityStatus, initialDelay, duration, myObject.get());
}

Routine CommonActions::AnimatorAction(std::string_view action, float initialDelay,
                                      HeldList myObjects) {
    // Decided now and captured as flags, because `action` is only a view and its text may be gone
    // when the wait ends.
    const bool play = isPlay(action);
    const bool stop = isStop(action);
    return afterWait(initialDelay, myObjects.get(), [play, stop](GameObject& o) {
        if (play) requireComponent<Animator>(o).setSpeed(1);
        if (stop) requireComponent<Animator>(o).setSpeed(0);
    });
}

Routine CommonActions::AnimatorAction(std::string_view action, float initialDelay,
                                      HeldLists myObjects) {
    const bool play = isPlay(action);
    const bool stop = isStop(action);
    return afterWait(initialDelay, myObjects.get(), [play, stop](GameObject& o) {
        if (play) requireComponent<Animator>(o).startPlayback();
        if (stop) requireComponent<Animator>(o).stopPlayback();
    });
}

Routine CommonActions::Animate(std::string trigger, float initialDelay, HeldList myObjects) {
    return afterWait(initialDelay, myObjects.get(), triggerOn(std::move(trigger)));
}

Routine CommonActions::Animate(std::string trigger, float initialDelay, HeldLists myObjects) {
    return afterWait(initialDelay, myObjects.get(), triggerOn(std::move(trigger)));
}

Routine CommonActions::SetMaterial(MaterialRef sourceMat, float initialDelay, HeldList myObject) {
    return afterWait(initialDelay, myObject.get(), wear(std::move(sourceMat)));
}

Routine CommonActions::SetMaterial(MaterialRef sourceMat, float initialDelay, HeldLists myObject) {
    return afterWait(initialDelay, myObject.get(), wear(std::move(sourceMat)));
}

Routine CommonActions::MaterialChange(MaterialRef matToChange, float initialDelay,
                                      HeldLists myObjects) {
    // The same effect as SetMaterial: both go through wear and replace the material in slot 0.
    return afterWait(initialDelay, myObjects.get(), wear(std::move(matToChange)));
}

Routine CommonActions::MaterialChange(MaterialRef matToChange, float initialDelay,
                                      HeldList myObjects) {
    return afterWait(initialDelay, myObjects.get(), wear(std::move(matToChange)));
}

Routine CommonActions::ColorChange(Color colorToChange, float initialDelay, HeldLists myObjects) {
    return afterWait(initialDelay, myObjects.get(), paint(colorToChange));
}

Routine CommonActions::ColorChange(Color colorToChange, float initialDelay, HeldList myObjects) {
    return afterWait(initialDelay, myObjects.get(), paint(colorToChange));
}

Routine CommonActions::arrowIndicator(Ref<GameObject> arrow, Ref<GameObject> spawnTarget,
                                      Ref<GameObject> lookAtTarget, float initialDelay,
                                      float distanceFromCam, float heightFromGround) {
    // The references move into the routine and are first followed after the wait, so an empty one
    // fails there and not in this call.
    return placeArrow(std::move(arrow), std::move(spawnTarget), std::move(lookAtTarget),
                      initialDelay, distanceFromCam, heightFromGround);
}

Routine CommonActions::SpawnToCameraFront(Ref<Camera> camera, Ref<GameObject> spawnObject,
                                          float initialDelay, std::string tag) {
    return spawnBeforeCamera(std::move(camera), std::move(spawnObject), initialDelay,
                             std::move(tag));
}

GameObject& CommonActions::Highlight(const ObjectList& myObject) {
    const auto shellTemplate = services_.resources().load<Prefab>(kHighlightTemplate);
    if (!shellTemplate) throw MissingReference("no \"Highlight\" template among the resources");
    Scene* scene = services_.scenes().current();
    if (!scene) throw MissingReference("no scene to make a highlight in");
    // Both checks above come before this first change, so a failed one leaves the scene as it was.
    // The new object gives `result` something to point at; each shell made below then takes its
    // place.
    GameObject* result = &scene->createObject("GameObject");
    forEachObject(myObject, [&](GameObject& o) { result = &shellFor(*shellTemplate, o); });
    return *result;
}

// Needs no current scene, since it returns nothing and shellFor puts each shell into its object's
// own scene.
void CommonActions::Highlight(const ObjectLists& myObject) {
    const auto shellTemplate = services_.resources().load<Prefab>(kHighlightTemplate);
    if (!shellTemplate) throw MissingReference("no \"Highlight\" template among the resources");
    forEachObject(myObject, [&](GameObject& o) { shellFor(*shellTemplate, o); });
}

}  // namespace kr
