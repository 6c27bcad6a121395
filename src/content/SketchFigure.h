#pragma once

#include "content/Sketch.h"

namespace kr::sketch {

// A kabaddi player seen from the side, as painted clips show him: the
// joints' angles in degrees. A limb's angle is taken from hanging straight
// down, positive towards where he faces; the torso's lean from upright.
// The near limbs are painted over the body, the far ones behind it.
struct Pose {
    float lean = 0;
    float nearHip = 0, nearKnee = 0;  // a bent knee folds the shin back
    float farHip = 0, farKnee = 0;
    float nearShoulder = 0, nearElbow = 0;  // a bent elbow folds the forearm forward
    float farShoulder = 0, farElbow = 0;
};

Pose mix(const Pose& a, const Pose& b, float t);

namespace poses {
Pose stand();
// A defender waiting for the raider: low, knees bent, hands out.
Pose ready();
// The raider's crouched advance, one hand out in front.
Pose cant();
// A step of a walk (or, `run` true, a run) at `cycle` (0..1 a full stride).
Pose walk(float cycle, bool run = false);
// The hand touch: a long lunge with the arm straight out.
Pose reach();
// The foot stretched out in front to the bonus line, leaning back.
Pose toeTouch();
// A defender flying at the raider, flat out, arms first.
Pose dive();
// Face down on the mat.
Pose fallen();
// Both arms up.
Pose cheer();
// Arms wrapped round the raider's waist.
Pose hold();
}  // namespace poses

// His colours: shirt and shorts, and the skin of the near and the far side.
struct Look {
    Color shirt;
    Color shorts;
    Color skin{0.78f, 0.55f, 0.40f, 1};
    Color skinFar{0.60f, 0.40f, 0.29f, 1};
    Color hair{0.10f, 0.08f, 0.07f, 1};
};

// The two sides of the game's painted clips: the player's in gold, the
// computer's in red.
namespace looks {
Look yours();
Look theirs();
}  // namespace looks

// Paints him `height` tall with his feet on the ground at `feet`, facing
// right (`facing` 1) or left (-1), `lift` above the ground.
void figure(Sketch& sketch, Vector2 feet, float height, float facing, const Pose& pose,
            const Look& look, float lift = 0);

}  // namespace kr::sketch
