/*
 * Names the two rule sets for the player and for taps, and builds their row from the shared
 * settingRow template.
 */
#include "scenes/menu/RulesChoice.h"

namespace kr {

// Anything but League reads as Classic.
std::string rulesCaption(Rules rules) {
    return rules == Rules::League ? "League" : "Classic";
}

std::string rulesButtonName(Rules rules) {
    return "Rules " + rulesCaption(rules);
}

RulesChoice& buildRulesChoice(Scene& scene, GameObject& page, float left, float y) {
    return menu::settingRow<RulesChoice>(scene, page, "Rules", "RULES", left, y,
                                         RulesChoice::kRules, rulesButtonName, rulesCaption);
}

}  // namespace kr
