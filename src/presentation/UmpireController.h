#pragma once

#include "match/Score.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// The umpire's figure: each time it is shown it signals to one side, and
// its score signals copy a team's total onto that team's scoreboard. The
// sides are crossed: the left signal refreshes `right`, the right one `left`.
class UmpireController : public Behaviour {
    Ref<Animator> anim;  // its own figure's, looked up at the first frame

public:
    // LeftTeamScore and RightTeamScore are also named operations, for the
    // moments of the signal clips.
    explicit UmpireController(GameObject& owner);

    Ref<Score> left;
    Ref<Score> right;
    int trigger = 0;  // 1 signals "Left", 2 "Right", anything else nothing

    void onBegin() override;
    // Signals on every showing after the first frame; the showing that comes
    // with the object's creation finds no animator yet and signals nothing.
    void onEnabled() override;

    void LeftTeamScore();
    void RightTeamScore();
};

}  // namespace kr
