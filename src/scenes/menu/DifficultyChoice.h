#pragma once

#include <array>

#include "match/Difficulty.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Button;
class GameObject;
class Scene;

// On the teams page: Easy, Normal or Hard, one chosen, kept in the
// settings as it is tapped; the page opens on the kept choice.
class DifficultyChoice : public Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr std::array<Difficulty, 3> kLevels = {Difficulty::Easy, Difficulty::Normal,
                                                          Difficulty::Hard};
    std::array<Ref<Button>, 3> buttons;  // in the order of kLevels

    void onEnabled() override;
    void Choose(Difficulty level);

private:
    void show(Difficulty chosen);
};

// The choice's heading and its three buttons, a row under the pickers of
// `page` starting `left` from its middle, `y` below it.
DifficultyChoice& buildDifficultyChoice(Scene& scene, GameObject& page, float left, float y);

// The buttons' names, for a player's taps: "Difficulty Easy" and so on.
std::string difficultyButtonName(Difficulty level);

}  // namespace kr
