#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/MovePoses.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class BoxCollider;
class ClipPose;
class Raider;

// On a child of the player's raider, with a box collider: while a hand
// touch, kick or fall plays, the box covers where the hand, foot or body
// reaches, and a defender it meets is touched by the raider. Only defenders
// count: the lines start, score and end a raid by the raider's own steps;
// and nothing once the raider is held (his fall then is no touch).
//
// A move aims: as it begins it turns, box and pose, to the nearest
// defender within its reach (one not yet touched first) and lunges in
// towards him as far as its step goes, so a key pressed beside a defender,
// or an arm and a step from him, reaches him; with nobody in reach it goes
// the way the raider shows himself facing. A tap on a defender in reach
// plays the hand touch at him. Reach is judged as the picture shows it
// (`depthSeen`): a defender ahead who looks an arm and a step off is in
// reach, and the lunge then goes the longer way he really is.
class MoveReach : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Animator> animator;                      // the raider's
    Ref<ClipPose> pose;                          // the raider's; shows the move turned
    const poses::ReachTable* reaches = nullptr;  // content; outlives the scene
    std::vector<Ref<GameObject>> defenders;      // those a move may aim at, when on court
    float bodyRadius = 0.3f;                     // metres: a defender's body the box may meet
    float depthSeen = 1;  // of a distance along the court, what the picture shows of it
    Ref<Raider> raider;   // whose touch the reach's contact with a defender is; none: nobody's

    void onCreated() override;
    // After the animation phase: the box the next physics step sees.
    void onLateUpdate() override;
    void onContactBegin(const Contact& contact) override;

    // A tap on `defender`: a hand touch at him, if he is within its reach
    // and the raider is free to move. False when nothing was played.
    bool TouchAt(GameObject& defender);
    // Metres from the raider, as the picture shows them, within which
    // `move` (a clip's name) reaches a defender's body when aimed at him,
    // its lunge included; 0 for a clip that reaches nowhere.
    float reachOf(const std::string& move) const;
    // The hand touch's: how near a defender must be for H or a tap to reach him.
    float handReach() const;

private:
    bool held() const;  // the raider is held in this raid: no move of his touches
    const poses::Reach* reachNow() const;
    void aim(const std::string& move, const poses::Reach& reach);
    void lunge();
    GameObject* targetFor(const std::string& move) const;
    Vector3 fromRaider(const GameObject& other) const;    // on the mat, in the raider's own space
    float seenFromRaider(const GameObject& other) const;  // metres, as the picture shows them

    Ref<BoxCollider> box_;
    std::string move_;       // the move playing, as it was aimed; empty between moves
    Ref<GameObject> asked_;  // the defender a tap asked the next hand touch to reach
    Vector3 lunge_;          // world metres the move steps the raider in, whole
    float lunged_ = 0;       // the share of it stepped so far
};

}  // namespace kr
