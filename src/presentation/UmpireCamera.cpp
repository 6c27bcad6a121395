/*
 * Binds two operation names to the methods that raise its hooks.
 */
#include "presentation/UmpireCamera.h"

namespace kr {

UmpireCamera::UmpireCamera(GameObject& owner) : Behaviour(owner) {
    defineOperation("AtStart", [this] { AtStart(); });
    defineOperation("AtEnd", [this] { AtEnd(); });
}

}  // namespace kr
