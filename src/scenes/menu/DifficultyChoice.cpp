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
    return menu::settingRow<DifficultyChoice>(scene, page, "Difficulty", "DIFFICULTY", left, y,
                                              DifficultyChoice::kLevels, difficultyButtonName,
                                              caption);
}

}  // namespace kr
