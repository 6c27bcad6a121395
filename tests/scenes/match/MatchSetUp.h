#pragma once

#include <string>

#include "platform/store/SettingsStore.h"

namespace kr::test {

// The set-up the menu writes when it hands over to the match, written
// straight into the store for tests that start at the match: both teams,
// each side's first seven as its squad, the toss (0: the player raids
// first) and a first half to play.
inline void saveSetUp(SettingsStore& store, int teamA, int teamB, int toss) {
    store.setInt("TeamA", teamA);
    store.setInt("TeamB", teamB);
    store.setInt("TossValue", toss);
    store.setInt("GameHalfIndex", 0);
    for (int slot = 0; slot < 7; ++slot) {
        store.setInt("Player" + std::to_string(slot), slot);
        store.setInt("Computer" + std::to_string(slot), slot);
    }
}

}  // namespace kr::test
