#include "defence/TeamAdefendController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"

namespace kr {

void TeamAdefendController::SelectDefendPlayers(const std::vector<Ref<Animator>>& fromAnims,
                                                std::vector<Ref<Animator>>& toAnims) {
    // A copy first: `fromAnims` may be one of the two lists replaced here.
    std::vector<Ref<Animator>> from = fromAnims;
    toAnims = from;
    selectedAnims = std::move(from);
}

void TeamAdefendController::AnimTrigger(const std::vector<Ref<Animator>>& anims,
                                        const std::string& trigger) {
    for (const Ref<Animator>& anim : anims) anim->setTrigger(trigger);
}

void TeamAdefendController::Hold() {
    temp = random().range(0, static_cast<int>(selectedAnims.size()));
    if (selectedAnims.empty()) return;
    selectedAnims[static_cast<std::size_t>(temp)]->setTrigger("Hold");
    startRoutine("OthersHold", OthersHold());
}

Routine TeamAdefendController::OthersHold() {
    co_await wait(0.5f);
    // The list is read afresh at every step: scene events may change it.
    for (std::size_t i = 0; i < selectedAnims.size(); ++i) {
        if (static_cast<int>(i) != temp) selectedAnims[i]->setTrigger("Hold");
        co_await wait(0.2f);
    }
}

}  // namespace kr
