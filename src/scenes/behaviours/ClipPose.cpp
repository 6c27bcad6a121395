/*
 * Swaps a figure's shared mesh to follow the clip its animator plays, falling back to the mesh it
 * began with.
 */
#include "scenes/behaviours/ClipPose.h"

#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace kr {

namespace {
constexpr float kDown = 1.0f;  // metres: a figure whose top is lower lies or kneels
}  // namespace

void ClipPose::onBegin() {
    standing_ = figure->sharedMesh();
}

void ClipPose::onLateUpdate() {
    std::shared_ptr<const Mesh> shown = standing_;
    if (const AnimationClip* clip = animator->currentClip(); clip && poses)
        if (auto it = poses->find(clip->name); it != poses->end()) shown = it->second;
    // The mesh in place is the only record of the last pose, so the upright objects are switched
    // only on a frame that changes it.
    if (figure->sharedMesh() == shown) return;
    figure->setSharedMesh(shown);
    // Judged by the mesh's top: at 0.6 the upright objects hide, while exactly 1.0 or a null mesh
    // keeps them shown.
    const bool down = shown && shown->boundsMax.y < kDown;
    for (const Ref<GameObject>& o : upright) o->setActive(!down);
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
