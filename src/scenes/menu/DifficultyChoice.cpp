#include "scenes/menu/DifficultyChoice.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "scenes/menu/ChoiceRow.h"
#include "scenes/menu/MenuUi.h"

namespace kr {

namespace {
std::string caption(Difficulty level) {
    std::string name = difficultyName(level);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}
}  // namespace

std::string difficultyButtonName(Difficulty level) {
    return "Difficulty " + caption(level);
}

void DifficultyChoice::onEnabled() {
    show(difficultyFrom(settings().getInt(kDifficultyKey)));
}

void DifficultyChoice::Choose(Difficulty level) {
    settings().setInt(kDifficultyKey, static_cast<int>(level));
    show(level);
}

void DifficultyChoice::show(Difficulty chosen) {
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (buttons[i]) menu::showChosen(*buttons[i], kLevels[i] == chosen);
}

DifficultyChoice& buildDifficultyChoice(Scene& scene, GameObject& page, float left, float y) {
    auto& choice = scene.createObject("Difficulty Choice", &page).addComponent<DifficultyChoice>();
    std::vector<menu::RowButton> row;
    for (Difficulty level : DifficultyChoice::kLevels)
        row.push_back({difficultyButtonName(level), caption(level)});
    const auto buttons =
        menu::choiceRow(scene, page, "Difficulty Heading", "DIFFICULTY", left, y, row);
    for (std::size_t i = 0; i < DifficultyChoice::kLevels.size(); ++i) {
        Ref<DifficultyChoice> chooser = choice;
        const Difficulty level = DifficultyChoice::kLevels[i];
        buttons[i]->onClick.add([chooser, level] { chooser->Choose(level); });
        choice.buttons[i] = buttons[i];
    }
    return choice;
}

}  // namespace kr
