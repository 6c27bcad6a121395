#pragma once

#include <memory>
#include <vector>

#include "content/MovePoses.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class SkinnedMeshRenderer;

// On a figure: shows it in the pose of the clip its animator plays (a hand
// touch, a fall, a hold), and standing while a clip has no pose. What hangs
// at a standing figure's chest (the shirt number) hides while it is down.
class ClipPose : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> figure;
    const poses::PoseTable* poses = nullptr;  // content; outlives the scene
    std::vector<Ref<GameObject>> upright;     // shown only while the figure is not down

    void onBegin() override;
    // After the animation phase, so the frame draws the clip now playing.
    void onLateUpdate() override;

private:
    std::shared_ptr<const Mesh> standing_;
};

// Poses `figure` (with its animator and figure renderer) by `poses`.
ClipPose& addClipPose(GameObject& figure, const poses::PoseTable& poses);

}  // namespace kr
