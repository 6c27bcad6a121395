#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

struct Mesh;

// On the stands: a crowd member sits still between cheers, so its animator
// rests (off) and a frame spends nothing on a seated crowd. Wake, called
// after a cheer, wakes every resting member the cheer reached (its
// animator holds the cheer's trigger): it cheers, arms up. A member that
// sits again rests once more, back on its seat in its seated look.
class RestingCrowd : public Behaviour {
public:
    using Behaviour::Behaviour;

    struct Seat {
        Ref<GameObject> member;  // with an animator and a mesh filter
        Vector3 place;           // local position: where it sits
        std::shared_ptr<const Mesh> seated;
        std::shared_ptr<const Mesh> cheering;
    };
    std::vector<Seat> seats;

    void onCreated() override;
    void Wake();
    std::size_t awake() const { return awake_.size(); }

private:
    Routine watch();
    void rest(const Seat& seat);

    std::vector<std::size_t> awake_;  // seats whose member cheers
};

}  // namespace kr
