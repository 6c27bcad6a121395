#pragma once

#include <array>
#include <string>

#include "match/Rules.h"
#include "scenes/menu/ChoiceRow.h"

namespace kr {

// On the teams page, beside the difficulty: Classic or League.
class RulesChoice : public menu::SettingChoice<Rules, 2> {
public:
    static constexpr std::array<Rules, 2> kRules = {Rules::Classic, Rules::League};
    explicit RulesChoice(GameObject& owner) : SettingChoice(owner, kRulesKey, rulesFrom, kRules) {}
};

// The choice's heading and its two buttons, a row starting `left` from the
// middle of `page`, `y` below it.
RulesChoice& buildRulesChoice(Scene& scene, GameObject& page, float left, float y);

// The buttons' names, for a player's taps: "Rules Classic", "Rules League".
std::string rulesButtonName(Rules rules);
// "Classic", "League": as the player reads them.
std::string rulesCaption(Rules rules);

}  // namespace kr
