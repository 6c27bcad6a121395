#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Routine.h"

namespace kr {

class Services;

using ObjectList = std::vector<Ref<GameObject>>;
using ObjectLists = std::vector<ObjectList>;
using MaterialRef = std::shared_ptr<const Material>;

// A list a routine holds by reference until it acts: made from a named list
// only, never from a temporary that would be gone by then.
using HeldList = std::reference_wrapper<const ObjectList>;
using HeldLists = std::reference_wrapper<const ObjectLists>;

// Small presentation steps: show and hide objects, drive their animators,
// swap materials and colours, fade, release rigid bodies, play and fade
// sounds, place marker copies, wrap objects in highlight shells, copy
// placements, parent objects, load scenes.
//
// A timed step changes nothing when called: it returns a routine whose
// first step waits `initialDelay` seconds of game time (also for 0, so the
// step never acts inside the call that starts it) and then acts. The caller
// starts the routine on one of its own behaviours, so it stops with that
// behaviour's object. Lists are held by reference: they must outlive the
// routine, and a change made to one before the routine acts is seen.
//
// Each step acts on a component of the listed object itself. An object
// without it (or a list entry left empty) ends the step there with an error
// in the log; the objects before keep their change. The instance holds no
// state of its own, only the engine whose scenes, clock and log the steps use.
class CommonActions {
public:
    explicit CommonActions(Services& services) : services_(services) {}

    // Loads the scene named `levelName` in place of this one (at the end of
    // the frame, as every scene load).
    void LevelChange(const std::string& levelName);

    // Sets every object's active flag.
    Routine Visibility(bool visibilityStatus, float initialDelay, HeldList myObject);
    Routine Visibility(bool visibilityStatus, float initialDelay, HeldLists myObject);
    // One object after another, each over its share of `duration` seconds.
    Routine Visibility(bool visibilityStatus, float initialDelay, float duration,
                       HeldList myObject);

    // "Play"/"play" and "Stop"/"stop", nothing else. A single list sets the
    // animators' speed to 1 or 0; a list of lists starts or stops their
    // playback mode instead.
    Routine AnimatorAction(std::string_view action, float initialDelay, HeldList myObjects);
    Routine AnimatorAction(std::string_view action, float initialDelay, HeldLists myObjects);
    Routine Animate(std::string trigger, float initialDelay, HeldList myObjects);
    Routine Animate(std::string trigger, float initialDelay, HeldLists myObjects);

    // Makes the material the renderer's material (its first; the other
    // submeshes keep theirs).
    Routine SetMaterial(MaterialRef sourceMat, float initialDelay, HeldList myObject);
    Routine SetMaterial(MaterialRef sourceMat, float initialDelay, HeldLists myObject);
    Routine MaterialChange(MaterialRef matToChange, float initialDelay, HeldLists myObjects);
    Routine MaterialChange(MaterialRef matToChange, float initialDelay, HeldList myObjects);
    // Sets the main colour of the renderer's own material instance.
    Routine ColorChange(Color colorToChange, float initialDelay, HeldLists myObjects);
    Routine ColorChange(Color colorToChange, float initialDelay, HeldList myObjects);

    // Lets the bodies go (dynamic, with gravity), each with a random push
    // whose components lie within 0.8 of `velocity`: all in one frame, one
    // after another in equal slices of `duration`, or in slices that run out
    // faster and faster. The sliced forms push only when `velocity` is not 0.
    Routine RigidbodyActivator(float initialDelay, float velocity, HeldList rigidbodis);
    Routine RigidbodyActivator(float initialDelay, float velocity, HeldLists rigidbodis);
    Routine RigidbodyActivatorLinear(float initialDelay, float duration, float velocity,
                                     HeldList rigidbodis);
    Routine RigidbodyActivatorAcc(float initialDelay, float duration, float velocity,
                                  HeldList rigidbodis);

    // Plays the clip once over whatever the source plays, then sets its volume.
    Routine AudioPlay(Ref<AudioSource> audioSource, AudioClipRef audioClip, float volume,
                      float initialDelay);
    // From full volume to silence at `fadeTime` per second, then stops the
    // source and gives it full volume back.
    Routine AudioFadeOut(Ref<AudioSource> audioSource, float fadeTime, float initialDelay);

    // `fadeAway` false fades out (to the fade preset, alpha 1 down to 0),
    // true fades in (alpha 0 up to 1, then the opaque preset). Alpha moves by
    // the frame time over `fadeTime` each frame.
    Routine FadeObjectLinear(bool fadeAway, float fadeTime, float initialDelay,
                             HeldList objectToFade);
    Routine FadeObjectOneByOne(bool fadeAway, float fadeTime, float initialDelay,
                               HeldList objectToFade);

    // A copy of `arrow`, ahead of `spawnTarget` at the given height, facing
    // `lookAtTarget`.
    Routine arrowIndicator(Ref<GameObject> arrow, Ref<GameObject> spawnTarget,
                           Ref<GameObject> lookAtTarget, float initialDelay, float distanceFromCam,
                           float heightFromGround);
    // A copy of `spawnObject` 2 m ahead of the centre of the camera's view,
    // unturned; a `tag` that is not empty is given to the copy.
    Routine SpawnToCameraFront(Ref<Camera> camera, Ref<GameObject> spawnObject, float initialDelay,
                               std::string tag);

    // At once: a copy of the "Highlight" template in each object, wearing the
    // object's mesh. Returns the last shell, or a new empty object for an
    // empty list.
    GameObject& Highlight(const ObjectList& myObject);
    void Highlight(const ObjectLists& myObject);

    // Placement copies. Mode texts are "local" or "world" in any letter
    // case: what is read from the source and what is written on each target.
    // Any other pair copies nothing. The source is read again for each target.
    Routine SetTransform(float initialDelay, std::string sourceTransformTaype,
                         Ref<GameObject> sourceObject, std::string targetTransformTaype,
                         HeldList targetObjects);
    void SetPosition(std::string_view sourceTransformTaype, const Ref<GameObject>& sourceObject,
                     std::string_view targetTransformTaype, const ObjectList& targetObjects);
    void SetEulerAngles(std::string_view sourceTransformTaype, const Ref<GameObject>& sourceObject,
                        std::string_view targetTransformTaype, const ObjectList& targetObjects);
    void SetRotation(std::string_view sourceTransformTaype, const Ref<GameObject>& sourceObject,
                     std::string_view targetTransformTaype, const ObjectList& targetObjects);
    // Copies the source's local scale by axis texts "x", "y", "z", "xyz".
    Routine SetScale(float initialDelay, std::string axisSourceObject, Ref<GameObject> sourceObject,
                     std::string axisTargetObject, HeldList targetObjects);

    // Attach and detach, keeping the child's world placement. A text names
    // an active object by its tag.
    void SetParent(std::string_view child, std::string_view parentTag);
    void SetParent(std::string_view child, const Ref<GameObject>& parentTag);
    void SetParent(const Ref<GameObject>& child, std::string_view parentTag);
    void SetParent(const Ref<GameObject>& child, const Ref<GameObject>& parent);
    void Unparent(const Ref<GameObject>& child);
    void Unparent(std::string_view child);

private:
    GameObject& tagged(std::string_view tag) const;

    Services& services_;
};

}  // namespace kr
