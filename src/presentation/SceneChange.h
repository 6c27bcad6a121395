#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// Loads another scene: by itself after a delay, or when a control asks.
class SceneChange : public Behaviour {
public:
    using Behaviour::Behaviour;

    enum class ChangeType { Auto = 0, Trigger = 1 };

    ChangeType changeType = ChangeType::Auto;
    int AutoSceneIndex = 0;
    float changeDelayTime = 0;  // seconds of game time

    void onBegin() override;

    // Loads scene `index` in place of this one, whatever the change type.
    void Change(int index);

private:
    Routine changeAfterDelay();
};

}  // namespace kr
