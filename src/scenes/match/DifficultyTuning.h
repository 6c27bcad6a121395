#pragma once

#include "match/Difficulty.h"
#include "scenes/match/MatchTuning.h"

namespace kr {

// What a difficulty turns: how long the computer's defenders show a hold
// coming, how eagerly they come for a raider who stays, and how the
// computer raids. Each level is one record of numbers; a re-tune changes
// numbers only. The rules and the scoring are never among them.
struct DifficultyTuning {
    // A defender about to hold crouches and steps in this long first: the
    // raider's moment to see it and get away.
    float windUpSeconds = 0.3f;
    // The defenders nearest a raider who stays across this long, or goes
    // this deep, come for him: `chasers` of them, `reactSeconds` after.
    float lingerSeconds = 6.5f;  // seconds since he crossed the centre line
    float deepZ = 4.6f;          // metres into the computer's half (the bonus line is at 4.95)
    int chasers = 1;
    float reactSeconds = 0.35f;
    ComputerRaidMix computerRaid;
};

// The three levels. Normal is the game as it was before there was a
// choice, or kinder; Easy gives the player longer to read each hold and
// a computer that raids less boldly, Hard the other way.
struct DifficultyLevels {
    DifficultyTuning easy = easyLevel();
    DifficultyTuning normal{};
    DifficultyTuning hard = hardLevel();

    const DifficultyTuning& at(Difficulty level) const {
        return level == Difficulty::Easy ? easy : level == Difficulty::Hard ? hard : normal;
    }

    static DifficultyTuning easyLevel() {
        DifficultyTuning t;
        t.windUpSeconds = 0.8f;
        t.lingerSeconds = 12.0f;
        t.deepZ = 5.6f;
        t.reactSeconds = 0.7f;
        t.computerRaid = {.empty = 20,
                          .lingers = 5,
                          .pointLine = 15,
                          .bonus = 10,
                          .oneDefender = 35,
                          .twoDefenders = 15,
                          .pointLineAfterTouchOneIn = 5,
                          .turnRate = 200,
                          .fleeTurnRate = 400};
        return t;
    }
    static DifficultyTuning hardLevel() {
        DifficultyTuning t;
        t.windUpSeconds = 0.3f;
        t.lingerSeconds = 5.0f;
        t.deepZ = 4.0f;
        t.chasers = 2;
        t.reactSeconds = 0.2f;
        t.computerRaid = {.empty = 6,
                          .lingers = 0,
                          .pointLine = 11,
                          .bonus = 13,
                          .oneDefender = 36,
                          .twoDefenders = 34,
                          .pointLineAfterTouchOneIn = 2,
                          .turnRate = 300,
                          .fleeReach = 5.0f,
                          .fleeAfter = 0.1f,
                          .fleeTurnRate = 900,
                          .handReach = 1.0f,
                          .homeThroughTheGap = true};
        return t;
    }
};

}  // namespace kr
