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
    auto& choice = scene.createObject("Rules Choice", &page).addComponent<RulesChoice>();
    std::vector<menu::RowButton> row;
    for (Rules rules : RulesChoice::kRules)
        row.push_back({rulesButtonName(rules), rulesCaption(rules)});
    const auto buttons = menu::choiceRow(scene, page, "Rules Heading", "RULES", left, y, row);
    for (std::size_t i = 0; i < RulesChoice::kRules.size(); ++i) {
        Ref<RulesChoice> chooser = choice;
        const Rules rules = RulesChoice::kRules[i];
        buttons[i]->onClick.add([chooser, rules] { chooser->Choose(rules); });
        choice.buttons[i] = buttons[i];
    }
    return choice;
}

}  // namespace kr
