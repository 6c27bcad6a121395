#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class NoticeLine;
class RaidSelectionPlayer;

// On a line-up model beside its RaidSelectionPlayer: a tap on a model whose
// player is out, which picks nobody, says so on the screen.
class SaysWhenOut : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<RaidSelectionPlayer> pick;
    Ref<NoticeLine> notice;
    std::function<std::string(int)> isOutLine;  // what to say, by squad index

    void onTapped() override;
};

}  // namespace kr
