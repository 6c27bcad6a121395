/*
 * Feeds the joystick's drag position into the walk blend of the listed animators, and returns them
 * to idle on release. The handlers read animators at each event, so a replaced list takes effect
 * from the next one.
 */
#include "defence/JoystickP.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Require.h"
#include "platform/ui/Joystick.h"

namespace kr {

void JoystickP::onCreated() {
    Joystick& stick = requireComponent<Joystick>(gameObject());
    joystick_ = stick;
    stick.onDrag.add([this] { OnDrag(); });
    stick.onRelease.add([this] { OnRelease(); });
}

void JoystickP::SelectDefendPlayers(const std::vector<Ref<Animator>>& fromAnims,
                                    std::vector<Ref<Animator>>& toAnims) {
    toAnims = fromAnims;  // safe when both name the same list
}

void JoystickP::OnDrag() {
    const auto value = joystick_->value();
    for (const Ref<Animator>& anim : animators) {
        anim->setFloat("Walk", value.y);
        anim->setFloat("Side Walk", value.x);
    }
}

// Both floats are zeroed as well as firing Idle, because the animators would otherwise keep the
// last dragged values.
void JoystickP::OnRelease() {
    for (const Ref<Animator>& anim : animators) {
        anim->setFloat("Walk", 0);
        anim->setFloat("Side Walk", 0);
        anim->setTrigger("Idle");
        anim->transform().setLocalEulerAngles({0, 0, 0});
    }
}

}  // namespace kr
