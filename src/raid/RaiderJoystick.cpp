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
    if (input().keyDown(Key::H)) animator->SetTrigger("Hand");
    if (input().keyDown(Key::L)) animator->SetTrigger("Leg");
    if (input().keyDown(Key::F)) animator->SetTrigger("Fall");
}

void RaiderJoystick::OnDrag() {
    if (!animator) return;
    const Vector2 value = joystick_->value();
    animator->SetFloat("Walk", value.y);
    animator->SetFloat("Side Walk", value.x);
}

void RaiderJoystick::OnRelease() {
    if (!animator) return;
    animator->SetFloat("Walk", 0);
    animator->SetFloat("Side Walk", 0);
    animator->SetTrigger("Idle");
}

}  // namespace kr
