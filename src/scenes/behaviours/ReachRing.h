#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Color.h"

namespace kr {

class Animator;
class Renderer;

// Under a computer defender's feet in the player's raid: a ring that shows
// while the raider is within his reach, in the near colour, and in the
// closing colour while the defender runs at the raider or holds, however
// far. Nothing shows while the raider is off the court.
class ReachRing : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> ring;  // its renderer's colour is set
    Ref<GameObject> raider;
    Ref<Animator> animator;                        // the defender's
    float reach = 1.6f;                            // metres between the two
    std::vector<std::string> closingIn;            // the defender's states that go for the raider
    Color nearColor{1, 0.65f, 0.1f, 0.9f};         // amber
    Color closingColor{0.95f, 0.15f, 0.1f, 0.9f};  // red

    void onBegin() override;
    // After the frame's moves and animation, as the frame is drawn.
    void onLateUpdate() override;
    void onDisabled() override;

private:
    bool closing() const;
    Ref<Renderer> paint_;
};

// Under one of the player's defenders: his marker (over his head, while the
// raider is within reach) also shows as a ring at his feet, in the
// marker's colour, so a defender to tap reads at a glance.
class MarkerRing : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> ring;
    Ref<GameObject> marker;
    float alpha = 0.9f;  // the ring's, whatever the marker's

    void onBegin() override;
    void onLateUpdate() override;
    void onDisabled() override;

private:
    Ref<Renderer> markerPaint_;
    Ref<Renderer> paint_;
};

}  // namespace kr
