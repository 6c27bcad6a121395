/*
 * Switches a turn's behaviours with its own object; markers are only hidden here, so showing them
 * is left to others.
 */
#include "scenes/match/behaviours/PlaySwitch.h"

#include "platform/animation/Animator.h"

namespace kr {

void PlaySwitch::onEnabled() {
    for (const Ref<Behaviour>& b : turnBehaviours) b->setEnabled(true);
}

void PlaySwitch::onDisabled() {
    for (const Ref<Behaviour>& b : turnBehaviours) b->setEnabled(false);
    // After the behaviours are off, so a marker they showed last goes too.
    for (const Ref<GameObject>& o : hiddenBetweenTurns) o->setActive(false);
    for (const Ref<GameObject>& o : animated)
        if (Animator* anim = o->getComponent<Animator>()) {
            anim->setEnabled(false);
            anim->setEnabled(true);
        }
}

}  // namespace kr
