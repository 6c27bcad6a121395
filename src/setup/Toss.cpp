/*
 * Runs a coin toss by showing and hiding page objects: TossSelection stores the call, DoToss draws
 * the coin and starts a routine that compares the two, shows the matching animation, waits, then
 * calls TossResult.
 */
#include "setup/Toss.h"

#include "platform/core/Random.h"

namespace kr {

namespace {

void showAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) object->setActive(shown);
}

// Entry 0 stands for a won toss, entry 1 for a lost one.
GameObject& entryFor(const std::vector<Ref<GameObject>>& objects, int outcome) {
    // A list too short for the outcome throws std::out_of_range here.
    return *objects.at(static_cast<std::size_t>(outcome));
}

}  // namespace

void Toss::onCreated() {
    tossResult = 0;
}

void Toss::onDisabled() {
    showAll(resultObjects, false);
    showAll(letsToss, true);
    showAll(toss, false);
    goButton->setActive(true);
    playButton->setActive(false);
    tossObject->setActive(false);
}

void Toss::TossSelection(int value) {
    tossResult = value;
}

void Toss::DoToss() {
    tossCalculations = random().range(0, 2);
    tossObject->setActive(true);
    goButton->setActive(false);
    startRoutine("TossIenum", TossIenum());
}

Routine Toss::TossIenum() {
    showAll(animations, false);
    // The outcome replaces the call: call 1 with coin 1 wins and stores 0, which then picks the
    // list entry.
    if (tossResult == tossCalculations) {
        won.raise();
        tossResult = 0;
        tossValue = 0;
    } else {
        loose.raise();
        tossResult = 1;
        tossValue = 1;
    }
    entryFor(animations, tossResult).setActive(true);
    co_await wait(animationTime);
    TossResult();
}

void Toss::TossResult() {
    // States are set outright, not toggled, so a repeated call leaves the same display.
    showAll(resultObjects, false);
    showAll(letsToss, false);
    showAll(toss, true);
    entryFor(resultObjects, tossResult).setActive(true);
    goButton->setActive(false);
    playButton->setActive(true);
}

}  // namespace kr
