#pragma once

namespace kr {

// How the scripted player of self-play plays the player's side: how long
// it looks, how it raids and how quickly it reacts in defence.
struct AutoplayTuning {
    float thinkSeconds = 0.6f;           // a look at a screen before pressing on
    int asleepPercent = 40;              // defences in which it taps nobody at all
    float reactionMin = 0.5f;            // seconds from a marker showing to its tap...
    float reactionMax = 2.0f;            // ...drawn between these
    int noTargetPercent = 20;            // raids for no defender (the lines only)
    int oneTargetPercent = 50;           // raids for one defender; the rest go for two
    int bonusPercent = 30;               // raids that also go for the bonus line
    int lingerPercent = 25;              // raids that stay too long before turning home
    float lingerMin = 4, lingerMax = 9;  // seconds into such a raid before heading home
    float turnMin = 1, turnMax = 3;      // seconds into the others
};

}  // namespace kr
