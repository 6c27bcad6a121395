#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "scenes/menu/MenuUi.h"

namespace kr {

class Button;
class GameObject;
class Scene;

namespace menu {

// On the teams page: one of a setting's values chosen, kept in the settings
// under `key` as it is tapped (`from` reads a stored number back, anything
// unknown as the default); the page opens on the kept choice.
template <class Value, std::size_t N>
class SettingChoice : public Behaviour {
public:
    std::array<Ref<Button>, N> buttons;  // in the order of the values

    void onEnabled() override { show(from_(settings().getInt(key_))); }
    void Choose(Value value) {
        settings().setInt(key_, static_cast<int>(value));
        show(value);
    }

protected:
    SettingChoice(GameObject& owner, const char* key, Value (*from)(int),
                  const std::array<Value, N>& values)
        : Behaviour(owner), key_(key), from_(from), values_(values) {}

private:
    void show(Value chosen) {
        for (std::size_t i = 0; i < N; ++i)
            if (buttons[i]) showChosen(*buttons[i], values_[i] == chosen);
    }

    const char* key_;
    Value (*from_)(int);
    std::array<Value, N> values_;
};

// One button of a row: its object's name (for a player's taps) and caption.
struct RowButton {
    std::string name;
    std::string caption;
};

// A teams-page row: a heading on the left, then its buttons side by side,
// the row starting `left` from the middle of the page, `y` below it.
std::vector<Ref<Button>> choiceRow(Scene& scene, GameObject& page, const std::string& headingName,
                                   const std::string& heading, float left, float y,
                                   const std::vector<RowButton>& buttons);

// How wide such a row is with `count` buttons.
float choiceRowWidth(std::size_t count);

// A row of a setting's values: a `Choice` behaviour (named `name` + "
// Choice", with its `buttons` and `Choose(value)`) and a button for each of
// `values`, named and captioned by `buttonName` and `caption`.
template <class Choice, class Value, std::size_t N, class Name, class Caption>
Choice& settingRow(Scene& scene, GameObject& page, const std::string& name,
                   const std::string& heading, float left, float y,
                   const std::array<Value, N>& values, Name buttonName, Caption caption) {
    auto& choice = scene.createObject(name + " Choice", &page).template addComponent<Choice>();
    std::vector<RowButton> row;
    row.reserve(N);
    for (Value value : values) row.push_back({buttonName(value), caption(value)});
    const auto buttons = choiceRow(scene, page, name + " Heading", heading, left, y, row);
    for (std::size_t i = 0; i < N; ++i) {
        Ref<Choice> chooser = choice;
        const Value value = values[i];
        buttons[i]->onClick.add([chooser, value] { chooser->Choose(value); });
        choice.buttons[i] = buttons[i];
    }
    return choice;
}

}  // namespace menu
}  // namespace kr
