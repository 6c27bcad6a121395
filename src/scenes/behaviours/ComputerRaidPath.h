#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "scenes/match/MatchTuning.h"

namespace kr {

class Animator;

// The computer raider's walk. While its animation is in "Raid" it walks at
// the clip's pace along a route drawn anew for every raid from the game's
// chance: over the centre line, then for one or two defenders, the point
// line, the bonus line or straight back for an empty raid, and home over
// the centre line again.
class ComputerRaidPath : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> defenders;  // team A's players on court
    ComputerRaidMix mix;                     // how its raids are drawn and walked
    // A hand touch on the defender it went for, from the mix's reach: the
    // raider's contact with him, as his body meeting it would be.
    std::function<void(GameObject&)> handTouch;
    std::function<bool()> held;  // the raider is held: it goes nowhere

    void onEnabled() override;
    bool fleeing() const { return fleeing_; }
    bool takesRootMotion() const override { return true; }
    void onAnimatorMove(Animator& animator) override;

private:
    struct Waypoint {
        Vector3 point;
        Ref<GameObject> chase;  // follow a defender instead of a fixed point
        float within = 0.4f;
        bool home = false;  // the way home, found through the defenders when it comes to it
    };
    void planRaid();
    void watchForRunners();
    float homeThroughTheWidestGap() const;
    void findTheWayHome();
    void chaseDefenders(int count);
    Vector3 aimOf(const Waypoint& w) const;

    std::vector<Waypoint> route_;
    std::size_t next_ = 0;
    float seenRunner_ = -1;  // seconds since it saw a defender run at it; below 0, none yet
    bool fleeing_ = false;   // on its way home from a defender coming for it
    bool quick_ = false;     // turning as fast as it can: after a touch, or fleeing
};

}  // namespace kr
