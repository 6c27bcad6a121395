#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Text;

// A one-line message on a screen that goes again after a few seconds, or
// when the screen does.
class NoticeLine : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> panel;  // shown while the line says something
    Ref<Text> text;
    float showFor = 2.5f;  // seconds of game time

    void Say(const std::string& line);
    void onDisabled() override;

private:
    Routine hideLater();
};

}  // namespace kr
