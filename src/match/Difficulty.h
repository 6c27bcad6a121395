#pragma once

#include <optional>
#include <string_view>

#include "content/SettingsKeys.h"

namespace kr {

// How hard the computer plays: its defenders, its raids and its reactions.
// The rules and the scoring are the same at every level.
enum class Difficulty { Easy = -1, Normal = 0, Hard = 1 };

constexpr Difficulty difficultyFrom(int stored) {
    if (stored == static_cast<int>(Difficulty::Easy)) return Difficulty::Easy;
    if (stored == static_cast<int>(Difficulty::Hard)) return Difficulty::Hard;
    return Difficulty::Normal;
}

// "easy", "normal", "hard": as the command line and the match's report say them.
constexpr const char* difficultyName(Difficulty level) {
    switch (level) {
        case Difficulty::Easy:
            return "easy";
        case Difficulty::Hard:
            return "hard";
        case Difficulty::Normal:
            break;
    }
    return "normal";
}

constexpr std::optional<Difficulty> difficultyNamed(std::string_view name) {
    for (Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        if (name == difficultyName(level)) return level;
    return std::nullopt;
}

}  // namespace kr
