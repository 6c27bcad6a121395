#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Keeps a character turned towards its target while enabled; disabled, it
// leaves the rotation as it is.
class LookAt : public Behaviour {
public:
    using Behaviour::Behaviour;

    enum class Axis { X = 0, Y = 1, Z = 2 };
    enum class LookAtType { Normal = 0, Reverse = 1 };

    Ref<GameObject> target;
    Vector3 tempPosition;
    int lookAtValue = 1;
    Axis axis = Axis::Y;
    LookAtType lookAtType = LookAtType::Normal;

    void onUpdate() override;

    // The new target counts from the next frame on.
    void SetLookAtTarget(GameObject& lookTarget);

private:
    Ref<GameObject> pendingTarget_;
    std::uint64_t pendingSince_ = 0;
};

}  // namespace kr
