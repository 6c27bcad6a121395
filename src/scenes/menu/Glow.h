#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class Image;

// A highlight's glow: while its animator runs, the image breathes between
// two strengths of its colour. Switched off, the image shows nothing anyway.
class Glow : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Animator> animator;
    Ref<Image> image;
    float faintest = 0.15f;  // opacity, 0..1
    float strongest = 0.55f;
    float period = 1.4f;  // seconds of game time for one breath

    void onUpdate() override;

private:
    float phase_ = 0;
};

}  // namespace kr
