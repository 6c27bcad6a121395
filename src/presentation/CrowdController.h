#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

struct Mesh;

// The stands: blocks of rows of crowd members that cheer on cue, and the
// supporters of each team, shown for one team or for both. A member on one
// of its `seats` sits still between cheers, so its animator rests (off) and
// a frame spends nothing on a seated crowd: Wake, called after a cheer
// (this one's or a team's supporters'), wakes every resting member the
// cheer reached (its animator holds the cheer's trigger), which cheers,
// arms up, and rests again once it sits, back on its seat in its seated look.
class CrowdController : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> crowdGroup;  // blocks; their children are rows of members
    std::vector<Ref<GameObject>> teamACrowd;
    std::vector<Ref<GameObject>> teamBCrowd;
    struct Seat {
        Ref<GameObject> member;  // with an animator and a mesh filter
        Vector3 place;           // local position: where it sits
        std::shared_ptr<const Mesh> seated;
        std::shared_ptr<const Mesh> cheering;
    };
    std::vector<Seat> seats;  // the members that rest between cheers

    void onCreated() override;

    // Every member (a row's child) with an animator cheers; blocks and rows do not.
    void CrowdCelbration();
    void AllCrowd();
    void CrowdForTeamA();
    void CrowdForTeamB();
    void Wake();
    std::size_t awake() const { return awake_.size(); }

private:
    Routine watch();
    void rest(const Seat& seat);

    std::vector<std::size_t> awake_;  // seats whose member cheers
};

}  // namespace kr
