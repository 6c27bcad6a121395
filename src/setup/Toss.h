#pragma once

#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// The toss for the first raid: the player calls, a fair coin falls, the won
// or lost animation plays (four seconds of game time unless the page's coin
// lands sooner) and the result follows with the play control. The outcome,
// 0 won or 1 lost, is what the menu saves: the winner raids first.
class Toss : public Behaviour {
public:
    using Behaviour::Behaviour;

    int tossResult = 0;  // the call before a toss, the outcome after it
    int tossValue = 0;   // the outcome saved: 0 the player raids first, 1 defends
    Ref<GameObject> tossObject;
    std::vector<Ref<GameObject>> animations;     // won, lost
    int tossCalculations = 0;                    // the coin's side, 0 or 1
    std::vector<Ref<GameObject>> resultObjects;  // won, lost
    std::vector<Ref<GameObject>> letsToss;       // shown before the toss
    std::vector<Ref<GameObject>> toss;           // shown with the result
    Ref<GameObject> goButton;
    Ref<GameObject> playButton;
    Hook<> won;
    Hook<> loose;
    float animationTime = 4.0f;  // seconds of game time from the toss to its result

    // As its page first opens: a call made in the same frame stands.
    void onCreated() override;
    void onDisabled() override;

    void TossSelection(int value);
    void DoToss();
    void TossResult();

private:
    Routine TossIenum();
};

}  // namespace kr
