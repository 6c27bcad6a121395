/*
 * Lays out one setting row on a menu page: a right-aligned heading box, then equal buttons to its
 * right, all placed by their centres. The returned buttons keep the order of the input, which lets
 * settingRow pair each one with its value by index.
 */
#include "scenes/menu/ChoiceRow.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/UiParts.h"

namespace kr::menu {

namespace {
constexpr Vector2 kButton{140, 52};  // a finger's size and then some
constexpr float kButtonGap = 12;
constexpr float kHeading = 130;  // the heading's box, its words against its right edge
}  // namespace

float choiceRowWidth(std::size_t count) {
    const auto n = static_cast<float>(count);
    // There is one gap fewer between buttons than there are buttons: three give 130 + 12 + 420 +
    // 24 = 586.
    return kHeading + kButtonGap + n * kButton.x + (n - 1) * kButtonGap;
}

std::vector<Ref<Button>> choiceRow(Scene& scene, GameObject& page, const std::string& headingName,
                                   const std::string& heading, float left, float y,
                                   const std::vector<RowButton>& buttons) {
    ui::label(ui::object(scene, headingName, &page, ui::Anchor::Center, {left + kHeading / 2, y},
                         {kHeading, 34}),
              heading, 20, ui::kSoft, Text::Align::Right);
    std::vector<Ref<Button>> made;
    // Half a button is added because x is a centre; the first button's left edge lies at left +
    // 142.
    float x = left + kHeading + kButtonGap + kButton.x / 2;
    for (const RowButton& b : buttons) {
        made.emplace_back(
            ui::button(scene, b.name, &page, ui::Anchor::Center, {x, y}, kButton, b.caption));
        x += kButton.x + kButtonGap;
    }
    return made;
}

}  // namespace kr::menu
