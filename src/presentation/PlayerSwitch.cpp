/*
 * Offers Switch as an operation under that name, and destroys objects through the scene they
 * belong to.
 */
#include "presentation/PlayerSwitch.h"

#include "platform/scene/Scene.h"

namespace kr {

PlayerSwitch::PlayerSwitch(GameObject& owner) : Behaviour(owner) {
    defineOperation("Switch", [this] { Switch(); });
}

void PlayerSwitch::DestroyObject(GameObject& temp) {
    temp.scene().destroy(temp);
}

}  // namespace kr
