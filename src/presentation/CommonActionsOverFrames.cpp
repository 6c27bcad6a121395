// The steps of CommonActions that act frame by frame: fades of objects and
// sounds, and rigid bodies let go one after another.

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "presentation/CommonActions.h"
#include "presentation/MaterialPresets.h"
#include "presentation/ObjectLists.h"

namespace kr {

namespace {

// Fades stop just past the ends, so the last frame lands on or over 0 and 1.
constexpr float kFadedOut = -0.01f;
constexpr float kFadedIn = 1.01f;
// Half the width of the range each push component is drawn from, on either side of the asked
// velocity.
constexpr float kPushSpread = 0.8f;

// Looked up afresh on each call, so a fade holds no material reference across frames. Each object
// needs a Renderer of its own.
Material& materialOf(GameObject& o) {
    return requireComponent<Renderer>(o).material();
}

// Gives every object the same alpha and leaves the colour as it is.
void setAlphaOf(const ObjectList& objects, float alpha) {
    forEachObject(objects, [alpha](GameObject& o) { setAlpha(materialOf(o), alpha); });
}

// Game time of the frame just begun.
float frameTime(Services& services) {
    return services.time().deltaTime();
}

// Both changes come before any push, since a body that is still kinematic does not answer to
// forces.
void release(Rigidbody& body) {
    body.isKinematic = false;
    body.useGravity = true;
}

void push(Rigidbody& body, float velocity, Random& random) {
    const float low = velocity - kPushSpread;
    const float high = velocity + kPushSpread;
    // Braced, so the three draws are made in order x, y, z.
    body.addForce(
        Vector3{random.range(low, high), random.range(low, high), random.range(low, high)});
}

// Takes a flat list or a list of lists, as forEachObject has an overload for each. All bodies go
// in the same frame, once the delay is over. The routine keeps only a reference to the list, so
// the list must outlive it.
template <class Lists>
Routine releaseAllWithPush(Services& services, float initialDelay, float velocity,
                           const Lists& rigidbodis) {
    co_await wait(initialDelay);
    forEachObject(rigidbodis, [&](GameObject& o) {
        Rigidbody& body = requireComponent<Rigidbody>(o);
        release(body);
        push(body, velocity, services.random());
    });
}

// One body after another, each over `duration` / N seconds of slice, let go
// (and pushed, unless `velocity` is 0) on every frame of its slice. With
// `accelerating`, the slice runs out faster each frame, body after body.
Routine releaseInSlices(Services& services, float initialDelay, float duration, float velocity,
                        const ObjectList& rigidbodis, bool accelerating) {
    float myTime = 0;
    co_await wait(initialDelay);
    // Taken once after the delay, so the slice length stays fixed while the routine runs. An empty
    // list gives 0, but the loop that divides by it is then never entered.
    const auto count = static_cast<float>(rigidbodis.size());
    for (std::size_t i = 0; i < rigidbodis.size(); ++i) {
        // A duration of 6 with three bodies gives each a slice of 2 seconds. A duration of 0 gives
        // empty slices, and no body is let go.
        float t = duration / count;
        while (t > 0) {
            Rigidbody& body = requireComponent<Rigidbody>(*rigidbodis.at(i));
            release(body);
            // Without this test a velocity of 0 would still push, by up to 0.8 either way on each
            // axis.
            if (velocity != 0) push(body, velocity, services.random());
            if (accelerating) myTime += frameTime(services) / duration;
            co_await nextFrame();
            // With frames of 0.5 s and one body over 2 s, the plain slice takes 4 frames.
            // Accelerating, myTime goes 0.25, 0.5, 0.75 and so on, the slice shrinks by 0.125,
            // 0.25, 0.375, and it ends after 6 frames. myTime is not reset between bodies, so
            // later slices are shorter.
            t -= accelerating ? frameTime(services) * myTime : frameTime(services);
        }
    }
}

// Lowers the alpha of all objects together. The materials stay on the fade preset at the end,
// which is what lets a later fade in be seen.
Routine fadeAllOut(Services& services, float fadeTime, float initialDelay,
                   const ObjectList& objectToFade) {
    co_await wait(initialDelay);
    // Must come before alpha goes down: under the opaque preset the blend factors ignore alpha.
    forEachObject(objectToFade, [](GameObject& o) { applyFadePreset(materialOf(o)); });
    float i = 1;
    setAlphaOf(objectToFade, i);
    // Full alpha is shown for one frame, so the first step down uses the time of a frame that
    // belongs to the fade and not to the delay.
    co_await nextFrame();
    for (i -= frameTime(services) / fadeTime; i > kFadedOut; i -= frameTime(services) / fadeTime) {
        setAlphaOf(objectToFade, i);
        co_await nextFrame();
    }
}

// Fading in does not switch to the fade preset first: only a material left
// faded out shows the alpha rising.
Routine fadeAllIn(Services& services, float fadeTime, float initialDelay,
                  const ObjectList& objectToFade) {
    co_await wait(initialDelay);
    float i = 0;
    setAlphaOf(objectToFade, i);
    co_await nextFrame();
    // With a fadeTime of 2 and frames of 0.5 s, alpha goes 0, 0.25, 0.5, 0.75, 1; the next value,
    // 1.25, is past the limit and is not set.
    for (i += frameTime(services) / fadeTime; i < kFadedIn; i += frameTime(services) / fadeTime) {
        setAlphaOf(objectToFade, i);
        co_await nextFrame();
    }
    // Waits for the end of the loop, because the opaque preset turns off the blending that shows
    // the rise.
    forEachObject(objectToFade, [](GameObject& o) { applyOpaquePreset(materialOf(o)); });
}

// Each object in turn; the next starts in the frame the last one finished.
Routine fadeEachOut(Services& services, float fadeTime, float initialDelay,
                    const ObjectList& objectToFade) {
    co_await wait(initialDelay);
    // All objects are made ready before the first fades, so those still waiting are already
    // blended. Three objects with a fadeTime of 2 take about 6 seconds in all.
    forEachObject(objectToFade, [](GameObject& o) { applyFadePreset(materialOf(o)); });
    for (std::size_t t = 0; t < objectToFade.size(); ++t) {
        float i = 1;
        setAlpha(materialOf(*objectToFade.at(t)), i);
        co_await nextFrame();
        for (i -= frameTime(services) / fadeTime; i > kFadedOut;
             i -= frameTime(services) / fadeTime) {
            setAlpha(materialOf(*objectToFade.at(t)), i);
            co_await nextFrame();
        }
    }
}

// An object keeps the alpha it has until its turn comes, and only then drops to 0 and rises. None
// turns opaque until the last one is done.
Routine fadeEachIn(Services& services, float fadeTime, float initialDelay,
                   const ObjectList& objectToFade) {
    co_await wait(initialDelay);
    for (std::size_t t = 0; t < objectToFade.size(); ++t) {
        float i = 0;
        setAlpha(materialOf(*objectToFade.at(t)), i);
        co_await nextFrame();
        for (i += frameTime(services) / fadeTime; i < kFadedIn;
             i += frameTime(services) / fadeTime) {
            setAlpha(materialOf(*objectToFade.at(t)), i);
            co_await nextFrame();
        }
    }
    forEachObject(objectToFade, [](GameObject& o) { applyOpaquePreset(materialOf(o)); });
}

// The source and clip are taken by value, since the routine still needs them after the delay, when
// its caller has returned. The volume is set on the source, not on the clip.
Routine playThenSetVolume(Ref<AudioSource> audioSource, AudioClipRef audioClip, float volume,
                          float initialDelay) {
    co_await wait(initialDelay);
    audioSource->playOneShot(std::move(audioClip));
    audioSource->setVolume(volume);
}

// Here `fadeTime` is a rate: the volume falls by that much per second.
Routine fadeSoundOut(Services& services, Ref<AudioSource> audioSource, float fadeTime,
                     float initialDelay) {
    co_await wait(initialDelay);
    float i = 1;
    audioSource->setVolume(i);
    co_await nextFrame();
    // A fadeTime of 0.5 reaches silence in 2 seconds, and 2 in half a second. It must be above 0,
    // or the volume never falls and the loop does not end.
    for (i -= frameTime(services) * fadeTime; i > 0; i -= frameTime(services) * fadeTime) {
        audioSource->setVolume(i);
        co_await nextFrame();
    }
    // Stopped before the volume goes back up, so the reset is not heard and the source is at full
    // volume for its next sound.
    audioSource->stop();
    audioSource->setVolume(1);
}

}  // namespace

Routine CommonActions::RigidbodyActivator(float initialDelay, float velocity, HeldList rigidbodis) {
    return releaseAllWithPush(services_, initialDelay, velocity, rigidbodis.get());
}

// Releases the bodies of all the lists in one frame, list by list.
Routine CommonActions::RigidbodyActivator(float initialDelay, float velocity,
                                          HeldLists rigidbodis) {
    return releaseAllWithPush(services_, initialDelay, velocity, rigidbodis.get());
}

Routine CommonActions::RigidbodyActivatorLinear(float initialDelay, float duration, float velocity,
                                                HeldList rigidbodis) {
    return releaseInSlices(services_, initialDelay, duration, velocity, rigidbodis.get(), false);
}

Routine CommonActions::RigidbodyActivatorAcc(float initialDelay, float duration, float velocity,
                                             HeldList rigidbodis) {
    return releaseInSlices(services_, initialDelay, duration, velocity, rigidbodis.get(), true);
}

Routine CommonActions::AudioPlay(Ref<AudioSource> audioSource, AudioClipRef audioClip, float volume,
                                 float initialDelay) {
    return playThenSetVolume(std::move(audioSource), std::move(audioClip), volume, initialDelay);
}

Routine CommonActions::AudioFadeOut(Ref<AudioSource> audioSource, float fadeTime,
                                    float initialDelay) {
    return fadeSoundOut(services_, std::move(audioSource), fadeTime, initialDelay);
}

// When `fadeAway` is true alpha rises from 0 to 1 and the objects end opaque; when false it falls
// from 1 and they end on the fade preset.
Routine CommonActions::FadeObjectLinear(bool fadeAway, float fadeTime, float initialDelay,
                                        HeldList objectToFade) {
    return fadeAway ? fadeAllIn(services_, fadeTime, initialDelay, objectToFade.get())
                    : fadeAllOut(services_, fadeTime, initialDelay, objectToFade.get());
}

Routine CommonActions::FadeObjectOneByOne(bool fadeAway, float fadeTime, float initialDelay,
                                          HeldList objectToFade) {
    return fadeAway ? fadeEachIn(services_, fadeTime, initialDelay, objectToFade.get())
                    : fadeEachOut(services_, fadeTime, initialDelay, objectToFade.get());
}

}  // namespace kr
