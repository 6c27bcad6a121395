#pragma once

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

    void onEnabled() override;
    bool takesRootMotion() const override { return true; }
    void onAnimatorMove(Animator& animator) override;

private:
    struct Waypoint {
        Vector3 point;
        Ref<GameObject> chase;  // follow a defender instead of a fixed point
        float within = 0.4f;
    };
    void planRaid();
    void chaseDefenders(int count);
    Vector3 aimOf(const Waypoint& w) const;

    std::vector<Waypoint> route_;
    std::size_t next_ = 0;
};

}  // namespace kr
