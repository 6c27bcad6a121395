/*
 * Each frame pulls the figure back into the square, turns key presses into animator triggers, then
 * moves it according to the state the animator is in.
 */
#include "presentation/AnimationTest.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Require.h"
#include "platform/time/Time.h"

namespace kr {

void AnimationTest::onUpdate() {
    Transform& t = transform();
    clampedPosition = t.position();
    // The walk comes after this clamp, so a step can leave the square until the next frame.
    clampedPosition.x = std::clamp(clampedPosition.x, -2.0f, 0.0f);
    clampedPosition.z = std::clamp(clampedPosition.z, 0.0f, 2.0f);
    t.setPosition(clampedPosition);

    Animator& animator = requireComponent<Animator>(gameObject());
    if (input().keyDown(Key::F)) animator.setTrigger("Front");
    if (input().keyDown(Key::I)) animator.setTrigger("Idle");
    if (input().keyDown(Key::B)) animator.setTrigger("Back");

    const float dt = time().deltaTime();
    const auto walk = [&](float direction) {
        // Moves along the heading from before this frame's turn.
        t.setPosition(t.position() + t.forward() * (direction * speed * dt));
        t.setRotation(t.rotation() *
                      Quaternion::angleAxis(-direction * rotationSpeed * dt, Vector3::up()));
    };
    if (animator.isInState("Front")) walk(1);
    if (animator.isInState("Back")) walk(-1);

    // Set again every frame while x stays at or beyond this edge.
    if (t.position().x <= -2.0f) animator.setTrigger("Idle");
}

}  // namespace kr
