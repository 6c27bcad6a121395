#include "scenes/menu/DifficultyChoice.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "scenes/menu/MenuUi.h"

namespace kr {

namespace {
constexpr float kRowY = 190;  // from the middle of the screen, under the cards
constexpr Vector2 kButton{150, 52};
constexpr float kButtonGap = 14;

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

DifficultyChoice& buildDifficultyChoice(Scene& scene, GameObject& page) {
    auto& choice = scene.createObject("Difficulty Choice", &page).addComponent<DifficultyChoice>();
    ui::label(ui::object(scene, "Difficulty Heading", &page, ui::Anchor::Center,
                         {-(1.5f * kButton.x + kButtonGap) - 90, kRowY}, {150, 34}),
              "DIFFICULTY", 20, ui::kSoft, Text::Align::Right);
    for (std::size_t i = 0; i < DifficultyChoice::kLevels.size(); ++i) {
        const Difficulty level = DifficultyChoice::kLevels[i];
        const float x = (static_cast<float>(i) - 1) * (kButton.x + kButtonGap);
        Button& button = ui::button(scene, difficultyButtonName(level), &page, ui::Anchor::Center,
                                    {x, kRowY}, kButton, caption(level));
        Ref<DifficultyChoice> chooser = choice;
        button.onClick.add([chooser, level] { chooser->Choose(level); });
        choice.buttons[i] = button;
    }
    return choice;
}

}  // namespace kr
