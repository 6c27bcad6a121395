#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Text;
class Toss;
class UiRect;

// The tossed coin: each time it shows it spins, its face turning from
// heads to tails and back, then lands on the side the toss drew.
class CoinFlip : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Toss> toss;
    Ref<UiRect> coin;
    Ref<Text> face;
    float size = 150;      // units across
    float spinFor = 2.0f;  // seconds of game time in the air
    float turns = 7;       // half turns a second

    void onEnabled() override;
    void onUpdate() override;

private:
    float inAir_ = 0;
};

}  // namespace kr
