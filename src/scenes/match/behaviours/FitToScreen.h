#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/render/Screen.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Camera;
class UiRect;

// Keeps the match laid out for the screen it is shown on (matchLayout):
// the sticks and the pause button where they leave the court clear, the
// hints and the celebration as wide as the screen allows, and the camera
// framing the court in what is left. It lays out again whenever the screen
// changes (a window resized, a phone turned).
class FitToScreen : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Camera> camera;
    Vector3 raidMove;  // how far the camera moves in for a raid, world
    Ref<UiRect> raidStick;
    Ref<UiRect> defenceStick;
    Ref<UiRect> pause;
    std::vector<Ref<UiRect>> hints;
    std::vector<Ref<UiRect>> titles;  // the turn screens', centred under the board
    Ref<UiRect> celebration;          // its video, 900 x 420 where it fits
    Ref<UiRect> popUp;                // its video, 640 x 300

    void onLateUpdate() override;
    // Lays out for the screen as it is now.
    void Fit();

private:
    Screen fitted_{0, 0, 0};
};

}  // namespace kr
