#include "scenes/match/behaviours/ClipPose.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/PortableMath.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace kr {

namespace {
constexpr float kDown = 1.0f;      // metres: a figure whose top is lower lies or kneels
constexpr float kWalking = 0.25f;  // metres per second: slower is standing still
constexpr float kJump = 0.5f;      // metres in one frame: put there, not walked
constexpr float kSettle = 1.5f;    // strides per second a stopped figure brings its feet together
constexpr float kBackAway = 110;   // degrees off its facing: going this far back, it backs away
constexpr float kFaceAgain = 100;  // ... until it goes aside or ahead again
constexpr float kDegrees = 57.29578f;

// An angle brought into -180..180 degrees.
float around(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// The nearest of the poses' headings to a turn of `degrees`.
int headingOf(float degrees) {
    return static_cast<int>(std::lround(degrees / poses::kTurnStepDegrees));
}

// A stride's share brought into 0..1.
float inStride(float share) {
    return share - std::floor(share);
}
}  // namespace

void ClipPose::onBegin() {
    standing_ = figure->sharedMesh();
    for (const Ref<GameObject>& o : upright) uprightAt_.push_back(o->transform().localPosition());
    last_ = transform().position();
}

void ClipPose::onEnabled() {
    last_ = transform().position();
}

void ClipPose::onLateUpdate() {
    Vector3 moved = transform().position() - last_;
    last_ = transform().position();
    moved.y = 0;
    std::shared_ptr<const Mesh> shown;
    if (const AnimationClip* clip = animator->currentClip(); clip && poses)
        if (auto it = poses->find(clip->name); it != poses->end()) shown = it->second;
    if (shown) {
        // Where the move reaches; the walk after it turns on from there.
        stride_ = 0;
        turn_ = around(moveTurn);
        shown = poses::turnedPose(shown, headingOf(turn_));
    } else {
        walk(moved.length() < kJump ? moved : Vector3::zero(), time().deltaTime());
        shown = walkingMesh();
    }
    if (figure->sharedMesh() == shown) return;
    figure->setSharedMesh(shown);
    placeUpright(shown && shown->boundsMax.y < kDown);
}

// The stride moves on with the ground covered, forwards or backwards along
// the way the figure shows itself going; standing, it brings its feet
// together and turns back to its facing.
void ClipPose::walk(Vector3 moved, float seconds) {
    if (seconds <= 0) return;  // paused: as it was
    const float metres = moved.length();
    float aim = 0;
    if (metres / seconds < kWalking) {
        const float toFeetTogether = std::round(stride_ * 2) / 2 - stride_;
        stride_ += std::clamp(toFeetTogether, -kSettle * seconds, kSettle * seconds);
    } else {
        const Vector3 local = transform().rotation().inverse() * moved;
        const float way = math::atan2(local.x, local.z) * kDegrees;
        float along = 1;  // +1 forwards through the stride, -1 backwards
        if (facesItsWay) {
            backing_ = std::abs(way) > (backing_ ? kFaceAgain : kBackAway);
            aim = backing_ ? around(way + 180) : way;
            gait_ = Gait::Walk;
            along = backing_ ? -1.0f : 1.0f;
        } else if (std::abs(local.z) >= std::abs(local.x)) {
            gait_ = Gait::Walk;
            along = local.z < 0 ? -1.0f : 1.0f;
        } else {
            gait_ = Gait::SideStep;
            along = local.x < 0 ? -1.0f : 1.0f;
        }
        stride_ += along * metres / strideLength;
    }
    stride_ = inStride(stride_);
    const float most = turnRate * seconds;
    turn_ = around(turn_ + std::clamp(around(aim - turn_), -most, most));
}

std::shared_ptr<const Mesh> ClipPose::walkingMesh() const {
    const int step = static_cast<int>(std::lround(stride_ * poses::kStrideSteps));
    const int heading = headingOf(turn_);
    const bool feetTogether = step % (poses::kStrideSteps / 2) == 0;
    if (heading % poses::kTurnSteps == 0 && (feetTogether || gait_ == Gait::SideStep))
        return feetTogether ? standing_ : poses::sideStepping(step);
    return poses::walking(step, heading);
}

void ClipPose::placeUpright(bool down) {
    const float shownTurn = std::round(turn_ / poses::kTurnStepDegrees) * poses::kTurnStepDegrees;
    const float a = shownTurn / kDegrees, c = math::cos(a), s = math::sin(a);
    for (std::size_t i = 0; i < upright.size(); ++i) {
        upright[i]->setActive(!down);
        if (i >= uprightAt_.size()) continue;
        const Vector3 at = uprightAt_[i];
        upright[i]->transform().setLocalPosition({at.x * c + at.z * s, at.y, -at.x * s + at.z * c});
    }
}

ClipPose& addClipPose(GameObject& figure, const poses::PoseTable& poses) {
    auto& pose = figure.addComponent<ClipPose>();
    pose.animator = figure.getComponent<Animator>();
    pose.figure = figure.getComponent<SkinnedMeshRenderer>();
    pose.poses = &poses;
    for (Transform* child : figure.transform().children())
        if (child->gameObject().name() == figure.name() + " Number")
            pose.upright.push_back(child->gameObject());
    return pose;
}

}  // namespace kr
