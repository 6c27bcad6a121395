#pragma once

#include <optional>
#include <string_view>

namespace kr {

// Which rules a match is played under. Classic is the game's own: out
// players stay out for the half, an all-out ends the half for one point, the
// bonus line counts against any number of defenders. League plays the
// professional leagues' rules: every point scored brings back an out player,
// the bonus line counts only against six or seven defenders, an all-out is
// worth two and brings the side back whole, and a hold by three or fewer is
// worth two.
enum class Rules { Classic = 0, League = 1 };

// The settings key that keeps the player's choice; absent (or anything but
// 1) reads as Classic, so settings and replays from before the choice play
// as they always did.
inline constexpr const char* kRulesKey = "Rules";

constexpr Rules rulesFrom(int stored) {
    return stored == static_cast<int>(Rules::League) ? Rules::League : Rules::Classic;
}

// "classic", "league": as the command line and the match's report say them.
constexpr const char* rulesName(Rules rules) {
    return rules == Rules::League ? "league" : "classic";
}

// The other side's points when a side goes all out.
constexpr int allOutPoints(Rules rules) {
    return rules == Rules::League ? 2 : 1;
}

constexpr std::optional<Rules> rulesNamed(std::string_view name) {
    for (Rules rules : {Rules::Classic, Rules::League})
        if (name == rulesName(rules)) return rules;
    return std::nullopt;
}

}  // namespace kr
