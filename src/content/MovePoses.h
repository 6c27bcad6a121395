#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Vector3.h"
#include "platform/render/Mesh.h"

namespace kr::poses {

// Posed figures by the name of the clip that shows them; a clip not named
// shows the figure standing.
using PoseTable = std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>;

// Where a move reaches, in the figure's own space (facing +z, right +x): a
// box round the hand, the foot or the diving body.
struct Reach {
    Vector3 centre;  // metres
    Vector3 size;    // metres
};
using ReachTable = std::map<std::string, Reach, std::less<>>;

// The player's raider: hand touches, kicks, falls and getting up again.
const PoseTable& raiderPoses();
// Where those hand touches, kicks and falls reach.
const ReachTable& raiderReaches();
// The computer's raider, felled when held.
const PoseTable& computerRaiderPoses();
// A defender's hold, arms out for the raider, and the crouch before it.
const PoseTable& defenderPoses();
// The umpire's signals: one arm straight out to its side and up a little.
const PoseTable& umpirePoses();

// A figure mid-stride. A stride is two paces in kStrideSteps meshes; at
// step 0 and at kStrideSteps / 2 the feet are together, as standing.
inline constexpr int kStrideSteps = 12;
// A walking figure may be shown turned from its facing to one of
// kTurnSteps headings, 360 / kTurnSteps degrees apart.
inline constexpr int kTurnSteps = 24;
inline constexpr float kTurnStepDegrees = 360.0f / kTurnSteps;

// Walking forward, legs and arms swinging: `step` of kStrideSteps into the
// stride (played backwards, a walk back), turned `turn` of kTurnSteps
// headings about the feet towards its right (+x).
const std::shared_ptr<const Mesh>& walking(int step, int turn);
// Stepping to one side, facing ahead, each leg out in turn.
const std::shared_ptr<const Mesh>& sideStepping(int step);
// A move's pose turned `turn` of kTurnSteps headings about the feet towards
// its right: a hand touch or kick aimed at a defender off the figure's facing.
std::shared_ptr<const Mesh> turnedPose(const std::shared_ptr<const Mesh>& pose, int turn);

}  // namespace kr::poses
