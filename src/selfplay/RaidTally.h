#pragma once

#include <string>

#include "scenes/match/behaviours/RaidOutcome.h"

namespace kr {

// One side's raids by how they ended, each raid counted once.
struct RaidTally {
    int total = 0;
    int scored = 0;      // home with at least one point for his side
    int empty = 0;       // home with none
    int held = 0;        // held by the defence
    int doOrDieOut = 0;  // out without a hold, on the third empty raid
    int timeOut = 0;     // still across when the raid clock ran out

    void count(RaidEnd end);
    RaidTally& operator+=(const RaidTally& other);
    // {"total":…,"scored":…,"empty":…,"held":…,"doOrDieOut":…,"timeOut":…}
    std::string json() const;
};

}  // namespace kr
