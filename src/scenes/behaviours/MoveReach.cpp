/*
 * Each late update fits the box to the current clip's entry in the reach table, or turns it off
 * when there is no entry or the raider is held. Contacts with objects tagged "Enemy" are passed on
 * to touched.
 */
#include "scenes/behaviours/MoveReach.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Require.h"

namespace kr {

void MoveReach::onCreated() {
    box_ = requireComponent<BoxCollider>(gameObject());
}

void MoveReach::onLateUpdate() {
    const poses::Reach* reach = nullptr;
    if (const AnimationClip* clip = animator->currentClip(); clip && reaches)
        if (auto it = reaches->find(clip->name); it != reaches->end()) reach = &it->second;
    if (!reach || (held && held())) {
        box_->setEnabled(false);
        return;
    }
    // Placed and sized before it is enabled, so it does not come on with the previous move's
    // shape.
    box_->center = reach->centre;
    box_->size = reach->size;
    box_->setEnabled(true);
}

void MoveReach::onContactBegin(const Contact& contact) {
    if (touched && contact.gameObject().compareTag("Enemy")) touched(contact);
}

}  // namespace kr
