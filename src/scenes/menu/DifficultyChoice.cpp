/*
 * Builds the difficulty row through the shared settingRow, giving it the levels and the functions
 * that name and caption each button.
 */
#include "scenes/menu/DifficultyChoice.h"

namespace kr {

namespace {
std::string caption(Difficulty level) {
    std::string name = difficultyName(level);
    // Shifts one ASCII letter, 'e' to 'E', so the name must be non-empty and start with a
    // lower-case letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}
}  // namespace

std::string difficultyButtonName(Difficulty level) {
    return "Difficulty " + caption(level);
}

DifficultyChoice& buildDifficultyChoice(Scene& scene, GameObject& page, float left, float y) {
    return menu::settingRow<DifficultyChoice>(scene, page, "Difficulty", "DIFFICULTY", left, y,
                                              DifficultyChoice::kLevels, difficultyButtonName,
                                              caption);
}

}  // namespace kr
