#pragma once

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

namespace kr {

// The match clock: counts a half down in game time and shows minutes and
// seconds as "4:09". The seconds counter runs on its own from the
// duration's seconds part, jumping to 60 whenever it reaches 0.
class Timer : public Behaviour {
public:
    using Behaviour::Behaviour;

    float timerDuration = 0;  // seconds; the half's length, then what is left
    Ref<Text> minute;
    Ref<Text> second;
    bool isTimerStart = false;
    float minutes = 0;
    float seconds = 0;
    Hook<> timeOver;

    void onBegin() override;
    void onUpdate() override;

    static int SecondCalculator(float total);
    void StartTheTimer() { isTimerStart = true; }
    void StopTheTimer() { isTimerStart = false; }

private:
    void show();
};

}  // namespace kr
