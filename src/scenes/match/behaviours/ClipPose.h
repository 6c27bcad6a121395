#pragma once

#include <memory>
#include <vector>

#include "content/MovePoses.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class SkinnedMeshRenderer;

// On a figure: shows it in the pose of the clip its animator plays (a hand
// touch, a fall, a hold). While the clip has no pose of its own the figure
// walks: its legs swing with the ground it covers, a stride for every
// `strideLength` metres, so its feet never slide. One that `facesItsWay`
// turns to face where it goes (or, going mostly backwards, backs away
// facing ahead); the others keep their facing and walk back or step aside
// as they go. A figure standing still stands, and turns back to its own
// facing. A move's pose shows turned by `moveTurn`, where its reach was
// aimed (square to the figure unless someone aims it).
// What hangs at a standing figure's chest (the shirt number) turns with
// the body and hides while it is down.
class ClipPose : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> figure;
    const poses::PoseTable* poses = nullptr;  // content; outlives the scene
    std::vector<Ref<GameObject>> upright;     // shown only while the figure is not down
    bool facesItsWay = false;
    float strideLength = 1.4f;  // metres covered by a stride of two paces
    float turnRate = 540;       // degrees per second it turns to face its way
    float moveTurn = 0;         // degrees a move's pose shows turned, towards its right

    // Degrees the figure shows turned from its own facing, towards its right.
    float turn() const { return turn_; }
    // How far into a stride it shows, 0..1; 0 and 0.5 stand.
    float stride() const { return stride_; }

    void onBegin() override;
    void onEnabled() override;  // from where it stands now: a jump is no walk
    // After the animation phase, so the frame draws the clip now playing.
    void onLateUpdate() override;

private:
    enum class Gait { Walk, SideStep };
    void walk(Vector3 moved, float seconds);
    std::shared_ptr<const Mesh> walkingMesh() const;
    void placeUpright(bool down);

    std::shared_ptr<const Mesh> standing_;
    std::vector<Vector3> uprightAt_;  // where each upright hangs on the unturned figure
    Vector3 last_;
    Gait gait_ = Gait::Walk;
    float stride_ = 0;
    float turn_ = 0;
    bool backing_ = false;
};

// Poses `figure` (with its animator and figure renderer) by `poses`.
ClipPose& addClipPose(GameObject& figure, const poses::PoseTable& poses);

}  // namespace kr
