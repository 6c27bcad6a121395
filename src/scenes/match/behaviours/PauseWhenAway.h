#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Button;
class GameManager;

// A match left out of sight (the window minimised, the page hidden, the
// phone's screen off) pauses, as a phone game does: the player comes back
// to the pause panel. Only play that could be paused by hand is: already
// paused, or with the half-time panel or the end screen up, nothing changes.
class PauseWhenAway : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameManager> manager;
    Ref<Button> pause;

    void onUpdate() override;
};

}  // namespace kr
