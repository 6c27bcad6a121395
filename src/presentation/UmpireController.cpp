#include "presentation/UmpireController.h"

#include <string>

namespace kr {

namespace {

// The score's total, as the scoreboard writes it.
void showTotal(const Score& score) {
    score.scoreT->setText(std::to_string(score.totalScore));
}

}  // namespace

UmpireController::UmpireController(GameObject& owner) : Behaviour(owner) {
    defineOperation("LeftTeamScore", [this] { LeftTeamScore(); });
    defineOperation("RightTeamScore", [this] { RightTeamScore(); });
}

void UmpireController::onBegin() {
    anim = gameObject().getComponent<Animator>();
}

void UmpireController::onEnabled() {
    if (trigger != 1 && trigger != 2) return;
    if (!started()) return;  // the animator is looked up at the first frame
    anim->setTrigger(trigger == 2 ? "Right" : "Left");
}

void UmpireController::LeftTeamScore() {
    showTotal(*right);
}

void UmpireController::RightTeamScore() {
    showTotal(*left);
}

}  // namespace kr
