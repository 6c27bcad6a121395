#pragma once

#include <functional>

#include "content/MovePoses.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class BoxCollider;

// On a child of the player's raider, with a box collider: while a hand
// touch, kick or fall plays, the box covers where the hand, foot or body
// reaches, and a defender it meets is touched by the raider. Only defenders
// count: the lines start, score and end a raid by the raider's own steps;
// and nothing once the raider is held (his fall then is no touch).
class MoveReach : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Animator> animator;                       // the raider's
    const poses::ReachTable* reaches = nullptr;   // content; outlives the scene
    std::function<void(const Contact&)> touched;  // the raider's own contact with a defender
    std::function<bool()> held;                   // the raider is held in this raid

    void onCreated() override;
    // After the animation phase: the box the next physics step sees.
    void onLateUpdate() override;
    void onContactBegin(const Contact& contact) override;

private:
    Ref<BoxCollider> box_;
};

}  // namespace kr
