#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class NoticeLine;

// Tells the player, once, that what he does will not be kept: when the
// settings store's saves begin to fail (a browser's storage full or
// refused, a read-only disk), the notice line says so. The store keeps the
// news until a scene with this notice takes it, so a failure in the intro
// is told in the menu.
class SaveFailureNotice : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<NoticeLine> notice;

    void onUpdate() override;
};

}  // namespace kr
