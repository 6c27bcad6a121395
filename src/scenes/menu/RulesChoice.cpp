#include "scenes/menu/RulesChoice.h"

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "scenes/menu/ChoiceRow.h"
#include "scenes/menu/MenuUi.h"

namespace kr {

std::string rulesCaption(Rules rules) {
    return rules == Rules::League ? "League" : "Classic";
}

std::string rulesButtonName(Rules rules) {
    return "Rules " + rulesCaption(rules);
}

void RulesChoice::onEnabled() {
    show(rulesFrom(settings().getInt(kRulesKey)));
}

void RulesChoice::Choose(Rules rules) {
    settings().setInt(kRulesKey, static_cast<int>(rules));
    show(rules);
}

void RulesChoice::show(Rules chosen) {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (buttons[i]) menu::showChosen(*buttons[i], kRules[i] == chosen);
}

RulesChoice& buildRulesChoice(Scene& scene, GameObject& page, float left, float y) {
    return menu::settingRow<RulesChoice>(scene, page, "Rules", "RULES", left, y,
                                         RulesChoice::kRules, rulesButtonName, rulesCaption);
}

}  // namespace kr
