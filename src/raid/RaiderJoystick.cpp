/*
 * Turns joystick and key input into animator parameters. The drag and release handlers are hooked
 * up once on creation, and each handler checks the animator anew, so it may be assigned later.
 */
#include "raid/RaiderJoystick.h"

#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Require.h"
#include "platform/ui/Joystick.h"

namespace kr {

void RaiderJoystick::onCreated() {
    Joystick& stick = requireComponent<Joystick>(gameObject());
    joystick_ = stick;
    stick.onDrag.add([this] { OnDrag(); });
    stick.onRelease.add([this] { OnRelease(); });
}

void RaiderJoystick::onUpdate() {
    if (!animator) return;
    if (input().keyDown(Key::H)) animator->setTrigger("Hand");
    if (input().keyDown(Key::L)) animator->setTrigger("Leg");
    if (input().keyDown(Key::F)) animator->setTrigger("Fall");
}

void RaiderJoystick::OnDrag() {
    if (!animator) return;
    const Vector2 value = joystick_->value();
    animator->setFloat("Walk", value.y);
    animator->setFloat("Side Walk", value.x);
}

void RaiderJoystick::OnRelease() {
    if (!animator) return;
    // Both floats go back to zero along with the Idle trigger, because the last drag values would
    // otherwise stay set in the animator.
    animator->setFloat("Walk", 0);
    animator->setFloat("Side Walk", 0);
    animator->setTrigger("Idle");
}

}  // namespace kr
