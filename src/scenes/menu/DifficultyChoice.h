#pragma once

#include <array>
#include <string>

#include "match/Difficulty.h"
#include "scenes/menu/ChoiceRow.h"

namespace kr {

// On the teams page: Easy, Normal or Hard.
class DifficultyChoice : public menu::SettingChoice<Difficulty, 3> {
public:
    static constexpr std::array<Difficulty, 3> kLevels = {Difficulty::Easy, Difficulty::Normal,
                                                          Difficulty::Hard};
    explicit DifficultyChoice(GameObject& owner)
        : SettingChoice(owner, kDifficultyKey, difficultyFrom, kLevels) {}
};

// The choice's heading and its three buttons, a row under the pickers of
// `page` starting `left` from its middle, `y` below it.
DifficultyChoice& buildDifficultyChoice(Scene& scene, GameObject& page, float left, float y);

// The buttons' names, for a player's taps: "Difficulty Easy" and so on.
std::string difficultyButtonName(Difficulty level);

}  // namespace kr
