#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;

// Keeps a turn's players from walking through one another. Their bodies
// meet without pushing (a hold takes two of them closer than their
// bodies' width), so after each frame's moves two figures nearer than
// their spacing are set apart along the line between them: two defenders
// each half way, the raider wholly (a defender stands his ground). The
// raider's spacing is inside a touch and inside the reach a defender
// holds within, so every touch and hold happens as before. A defender
// holding, or a raider held, comes as close as the hold takes them.
class BodySpacing : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> raider;
    std::vector<Ref<GameObject>> defenders;
    float defenderSpacing = 0.6f;      // metres between two defenders' centres
    float raiderSpacing = 0.45f;       // metres between the raider's centre and a defender's
    std::string holdState = "Hold";    // a defender whose animator plays it is holding
    std::function<bool()> raiderHeld;  // empty: never held

    void onBegin() override;
    // After the frame's moves, before it is drawn.
    void onLateUpdate() override;

private:
    bool holding(std::size_t defender) const;
    std::vector<Ref<Animator>> animators_;  // the defenders', in their order
    std::vector<std::size_t> onCourt_;      // this frame's, kept to spare an allocation
};

}  // namespace kr
