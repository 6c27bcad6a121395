/*
 * Turns four key pairs into a direction each update and holds the object's joystick at it, ending
 * the hold once when the keys are neutral again.
 */
#include "platform/input/KeyboardStick.h"

#include "platform/input/Input.h"
#include "platform/scene/Require.h"
#include "platform/ui/Joystick.h"

namespace kr {

void KeyboardStick::onCreated() {
    stick_ = requireComponent<Joystick>(gameObject());
}

void KeyboardStick::onUpdate() {
    const Input& keys = input();
    auto held = [&](Key a, Key b) { return keys.key(a) || keys.key(b); };
    // Opposite keys cancel: Right and A together give 1 - 1 = 0.
    const Vector2 direction{
        static_cast<float>(held(Key::Right, Key::D)) - static_cast<float>(held(Key::Left, Key::A)),
        static_cast<float>(held(Key::Up, Key::W)) - static_cast<float>(held(Key::Down, Key::S))};
    if (direction.x != 0 || direction.y != 0) {
        // The keys keep steering a hold they began, but leave a drag begun elsewhere alone.
        if (!stick_->dragging() || holding_) {
            stick_->holdValue(direction);
            holding_ = true;
        }
    } else if (holding_) {
        holding_ = false;
        stick_->endDrag();
    }
}

void KeyboardStick::onDisabled() {
    if (holding_) stick_->endDrag();
    holding_ = false;
}

}  // namespace kr
