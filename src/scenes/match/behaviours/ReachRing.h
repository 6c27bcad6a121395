#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class Identy;
class Renderer;

// Under a computer defender's feet in the player's raid: a ring that shows
// what he is to the raider. Amber while the raider's hand touch reaches him
// (so amber says H, or a tap on him, lands), and
// beating amber while he comes for him; winding up for a hold it turns from
// amber to red, and it is red while he holds. A defender the raider has
// touched in the raid stands in the touched colour otherwise, however far.
// Nothing shows while the raider is off the court.
class ReachRing : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> ring;  // its renderer's colour is set
    Ref<GameObject> raider;
    Ref<Animator> animator;  // the defender's
    Ref<Identy> identy;      // the defender's: touched in this raid
    float reach = 2.0f;      // metres between the two...
    float depthSeen = 1;  // ...as the picture shows them: of a distance along the court, this much
    std::vector<std::string> comingIn;             // his states that go for the raider
    std::string windingUp;                         // his state before a hold
    std::vector<std::string> holding;              // his states that hold
    Color nearColor{1, 0.65f, 0.1f, 0.9f};         // amber
    Color closingColor{0.95f, 0.15f, 0.1f, 0.9f};  // red
    Color touchedColor{0.92f, 0.96f, 1, 0.9f};     // white
    float beats = 3;                               // a second, while he comes for the raider
    float swell = 0.2f;  // the ring's growth at the top of a beat, and as a hold comes

    void onBegin() override;
    // After the frame's moves and animation, as the frame is drawn.
    void onLateUpdate() override;
    void onDisabled() override;

    // What the ring shows now.
    enum class Look { None, Near, Coming, WindingUp, Holding, Touched };
    Look look() const;

private:
    bool inState(const std::vector<std::string>& states) const;
    void show(Color color, float scale);
    Ref<Renderer> paint_;
    float beat_ = 0;  // seconds into the beating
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
