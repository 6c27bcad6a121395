#include "scenes/match/behaviours/MoveReach.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/PortableMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Require.h"
#include "raid/Identy.h"
#include "raid/Raider.h"
#include "raid/TeamSide.h"
#include "scenes/match/behaviours/ClipPose.h"
#include "scenes/match/behaviours/SeenDistance.h"

namespace kr {

namespace {
constexpr float kDegrees = 57.29578f;
constexpr const char* kHandTouch = "Hand";  // the clip the "Hand" trigger plays: a tap's touch
constexpr double kLungeShare = 0.4;         // of a move's clip, the lunge's part
constexpr float kLandsWell = 0.25f;         // metres a lunge's hand or foot goes into a body

float headingOf(float x, float z) {
    return math::atan2(x, z) * kDegrees;
}

bool touchedThisRaid(const GameObject& defender) {
    const auto* identy = defender.getComponent<Identy>();
    return identy && identy->isTouched;
}
}  // namespace

void MoveReach::onCreated() {
    box_ = requireComponent<BoxCollider>(gameObject());
}

const poses::Reach* MoveReach::reachNow() const {
    const AnimationClip* clip = animator->currentClip();
    if (!clip || !reaches) return nullptr;
    const auto it = reaches->find(clip->name);
    return it == reaches->end() ? nullptr : &it->second;
}

void MoveReach::onLateUpdate() {
    const poses::Reach* reach = reachNow();
    if (!reach) {
        move_.clear();
        box_->setEnabled(false);
        return;
    }
    if (const std::string& move = animator->currentClip()->name; move != move_) {
        aim(move, *reach);
        move_ = move;
    }
    if (held()) {
        box_->setEnabled(false);
        return;
    }
    lunge();
    box_->center = reach->centre;
    box_->size = reach->size;
    box_->setEnabled(true);
}

// The box and the pose turn together, about the raider's feet, so the
// middle of what the move reaches points at the defender aimed at.
void MoveReach::aim(const std::string& move, const poses::Reach& reach) {
    float turn = pose ? pose->turn() : 0.0f;
    lunge_ = {};
    lunged_ = 0;
    if (GameObject* target = targetFor(move); target && !held()) {
        const Vector3 to = fromRaider(*target);
        turn = headingOf(to.x, to.z) - headingOf(reach.centre.x, reach.centre.z);
        // In only as far as the hand or foot then lands well on him, no
        // nearer his arms than need be; a defender ahead, nearer by the
        // picture than he is, takes the longer step he really is away.
        const float away = to.length();
        const float lands = reachOf(move) - reach.step - kLandsWell;
        const float longest = reach.step + std::max(0.0f, away - seenFromRaider(*target));
        const float step = std::clamp(away - lands, 0.0f, longest);
        if (const Transform* raider = transform().parent(); raider && away > 1e-3f)
            lunge_ = raider->rotation() * (to * (step / away));
    }
    asked_ = {};
    transform().setLocalRotation(Quaternion::euler({0, turn, 0}));
    if (pose) pose->moveTurn = turn;
}

// The raider steps in over the first part of the move's clip.
void MoveReach::lunge() {
    Transform* raider = transform().parent();
    if (!raider || lunge_ == Vector3{}) return;
    const auto share =
        static_cast<float>(std::clamp(animator->normalizedTime() / kLungeShare, 0.0, 1.0));
    if (share <= lunged_) return;
    raider->setPosition(raider->position() + lunge_ * (share - lunged_));
    lunged_ = share;
}

GameObject* MoveReach::targetFor(const std::string& move) const {
    const float most = reachOf(move);
    if (asked_ && asked_->activeInHierarchy() && seenFromRaider(*asked_) < most)
        return asked_.get();
    GameObject* best = nullptr;
    float bestDistance = most;
    bool bestFresh = false;
    for (const Ref<GameObject>& d : defenders) {
        if (!d || !d->activeInHierarchy()) continue;
        const float away = seenFromRaider(*d);
        const bool fresh = !touchedThisRaid(*d);
        if (away >= most || (bestFresh && !fresh)) continue;
        if (best && fresh == bestFresh && away >= bestDistance) continue;
        best = d.get();
        bestDistance = away;
        bestFresh = fresh;
    }
    return best;
}

float MoveReach::reachOf(const std::string& move) const {
    if (!reaches) return 0;
    const auto it = reaches->find(move);
    if (it == reaches->end()) return 0;
    const poses::Reach& r = it->second;
    const float out = std::hypot(r.centre.x, r.centre.z);
    if (out < 1e-3f) return std::max(r.size.x, r.size.z) / 2 + bodyRadius + r.step;
    // How far the box runs on past its middle, outwards from the raider.
    const float beyond =
        std::abs(r.centre.x / out) * r.size.x / 2 + std::abs(r.centre.z / out) * r.size.z / 2;
    return out + beyond + bodyRadius + r.step;
}

float MoveReach::handReach() const {
    return reachOf(kHandTouch);
}

Vector3 MoveReach::fromRaider(const GameObject& other) const {
    const Transform* raider = transform().parent();
    if (!raider) return {};
    Vector3 local =
        raider->rotation().inverse() * (other.transform().position() - raider->position());
    local.y = 0;
    return local;
}

float MoveReach::seenFromRaider(const GameObject& other) const {
    const Transform* raider = transform().parent();
    if (!raider) return 0;
    return seenDistance(raider->position(), other.transform().position(), depthSeen);
}

bool MoveReach::TouchAt(GameObject& defender) {
    if (!isActiveAndEnabled() || held()) return false;
    if (!animator->isInState("Move") || seenFromRaider(defender) >= reachOf(kHandTouch))
        return false;
    asked_ = defender;
    animator->setTrigger("Hand");
    return true;
}

void MoveReach::onContactBegin(const Contact& contact) {
    if (raider && contact.gameObject().compareTag(kTeamBTag)) raider->onContactBegin(contact);
}

bool MoveReach::held() const {
    return raider && raider->isCatched;
}

}  // namespace kr
