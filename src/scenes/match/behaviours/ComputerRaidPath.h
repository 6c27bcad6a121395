#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "scenes/match/MatchTuning.h"

namespace kr {

class Raider;

class Animator;

// The computer raider's walk. While its animation is in "Raid" it walks at
// the clip's pace along a route drawn anew for every raid from the game's
// chance: over the centre line, then for one or two defenders, the point
// line, the bonus line or straight back for an empty raid, and home over
// the centre line again; or, now and then, to and fro along the centre
// line until the raid clock runs out.
class ComputerRaidPath : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> defenders;  // team A's players on court
    ComputerRaidMix mix;                     // how its raids are drawn and walked
    // The raider it walks. A hand touch on the defender it went for, from
    // the mix's reach, is the raider's contact with him, as his body meeting
    // it would be; held, it goes nowhere. None: it walks, touching nobody.
    Ref<Raider> raider;

    void onEnabled() override;
    bool fleeing() const { return fleeing_; }
    bool takesRootMotion() const override { return true; }
    void onAnimatorMove(Animator& animator) override;

private:
    struct Waypoint {
        Vector3 point;
        Ref<GameObject> chase;  // follow a defender instead of a fixed point
        float within = 0.4f;
        bool home = false;      // the way home, found through the defenders when it comes to it
        bool paceBack = false;  // reached, it walks back to the point before, and so on
    };
    void planRaid();
    void watchForRunners();
    float homeThroughTheWidestGap() const;
    void findTheWayHome();
    void chaseDefenders(int count);
    Vector3 aimOf(const Waypoint& w) const;
    void handTouch(GameObject& defender);

    std::vector<Waypoint> route_;
    std::size_t next_ = 0;
    float seenRunner_ = -1;  // seconds since it saw a defender run at it; below 0, none yet
    bool fleeing_ = false;   // on its way home from a defender coming for it
    bool quick_ = false;     // turning as fast as it can: after a touch, or fleeing
};

}  // namespace kr
