#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A one-line hint for a new player, shown each time its turn starts until
// he has done what it says. Once he has, `key` in the settings store says
// so, the line goes, and it never shows again, in this match or any later.
class FirstTimeHint : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::string key;                 // set to 1 once the hint was followed
    Ref<GameObject> line;            // what shows
    std::function<bool()> followed;  // asked every frame while the line shows; empty: Followed()

    bool shown() const { return line && line->activeSelf(); }

    void onEnabled() override;
    void onUpdate() override;
    // The player did what the hint says.
    void Followed();
};

}  // namespace kr
