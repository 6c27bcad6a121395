#pragma once

#include <array>
#include <string>

#include "match/Rules.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Button;
class GameObject;
class Scene;

// On the teams page, beside the difficulty: Classic or League, one chosen,
// kept in the settings as it is tapped; the page opens on the kept choice.
class RulesChoice : public Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr std::array<Rules, 2> kRules = {Rules::Classic, Rules::League};
    std::array<Ref<Button>, 2> buttons;  // in the order of kRules

    void onEnabled() override;
    void Choose(Rules rules);

private:
    void show(Rules chosen);
};

// The choice's heading and its two buttons, a row starting `left` from the
// middle of `page`, `y` below it.
RulesChoice& buildRulesChoice(Scene& scene, GameObject& page, float left, float y);

// The buttons' names, for a player's taps: "Rules Classic", "Rules League".
std::string rulesButtonName(Rules rules);
// "Classic", "League": as the player reads them.
std::string rulesCaption(Rules rules);

}  // namespace kr
