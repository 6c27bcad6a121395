#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Component.h"

namespace kr {

// A UI control. A click raises onClick when the button is interactable,
// enabled and on an active object. A tap clicks it when the pointer goes
// up over the button it went down on. Images on a button that is not
// interactable are drawn dimmed; while held down, darkened.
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

    // A pointer is down on it (for the look only).
    bool held() const { return held_; }
    void setHeld(bool held) { held_ = held; }

    Hook<> onClick;

private:
    bool interactable_ = true;
    bool held_ = false;
};

}  // namespace kr
