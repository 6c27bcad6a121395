#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Component.h"

namespace kr {

// A UI control. A click raises onClick when the button is interactable,
// enabled and on an active object.
class Button : public Component {
public:
    using Component::Component;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool clickable() const { return interactable_ && isActiveAndEnabled(); }

    // Returns whether the click was taken.
    bool click() {
        if (!clickable()) return false;
        onClick.raise();
        return true;
    }

    Hook<> onClick;

private:
    bool interactable_ = true;
};

}  // namespace kr
