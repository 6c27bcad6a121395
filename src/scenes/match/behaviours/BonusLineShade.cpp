#include "scenes/match/behaviours/BonusLineShade.h"

#include <algorithm>

#include "content/RuleNumbers.h"
#include "raid/OnCourt.h"

namespace kr {

void BonusLineShade::onLateUpdate() {
    // Out players are switched off on court; a turn's whole court switching
    // off between turns changes none of them.
    const auto standing = std::count_if(defenders.begin(), defenders.end(),
                                        [](const Ref<GameObject>& d) { return d->activeSelf(); });
    const bool dim = standing < rules::kBonusLineDefenders;
    if (dim == dimmed_) return;
    // The line's own material is made only once it first dims, so a line
    // that never does is drawn exactly as the court's others.
    Material& own = line->material();
    if (dim) {
        lit_ = own;
        own.mainTexture.clear();
        own.color = dimmed;
    } else {
        own = lit_;
    }
    dimmed_ = dim;
}

}  // namespace kr
