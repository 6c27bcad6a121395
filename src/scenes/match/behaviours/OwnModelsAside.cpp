/*
 * Keeps a list of the models it hid, so disabling shows those same ones again even if player() has
 * changed meanwhile.
 */
#include "scenes/match/behaviours/OwnModelsAside.h"

#include "scenes/match/MatchFigures.h"

namespace kr {

void OwnModelsAside::onEnabled() {
    for (GameObject* model : otherModelsOf(player())) {
        showFigure(*model, false);
        aside_.push_back(*model);
    }
}

void OwnModelsAside::onDisabled() {
    for (const Ref<GameObject>& model : aside_) showFigure(*model, true);
    aside_.clear();
}

}  // namespace kr
