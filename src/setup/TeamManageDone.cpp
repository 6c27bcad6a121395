/*
 * Keeps the squad count and switches the page's controls to match it; the static calls forward to
 * the current instance.
 */
#include "setup/TeamManageDone.h"

#include "content/RuleNumbers.h"

namespace kr {

TeamManageDone::~TeamManageDone() {
    // A newer page may have taken over the instance already, so only its present holder clears it.
    if (instance == this) instance = nullptr;
}

void TeamManageDone::onCreated() {
    instance = this;
}

void TeamManageDone::TeamPlayerAdd(int /*valuee*/) {
    teamCount += 1;
    CheckTeamFulfillment();
}

void TeamManageDone::TeamPlayerRemove(int /*valuee*/) {
    teamCount -= 1;
    CheckTeamFulfillment();
}

void TeamManageDone::TEAMADD(int value) {
    Ref<TeamManageDone>(instance)->TeamPlayerAdd(value);
}

void TeamManageDone::TEAMREMOVE(int value) {
    Ref<TeamManageDone>(instance)->TeamPlayerRemove(value);
}

void TeamManageDone::CheckTeamFulfillment() {
    // Exactly seven counts as full.
    const bool full = teamCount == rules::kSquad;
    undone->setActive(!full);
    done->setActive(full);
    for (const Ref<Button>& add : playerAdd) add->setInteractable(!full);
}

}  // namespace kr
