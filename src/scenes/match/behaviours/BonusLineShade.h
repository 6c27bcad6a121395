#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Under League rules, on one half's bonus line: while that half's side has
// fewer than six players on court the line scores nothing, so it is drawn
// dimmed, in plain `dimmed` paint; with six or seven it is the court's line
// again. The count is the same through a raid (the touched go out on the
// raider's return), so the line a raider sees as he starts is the line that
// counts.
class BonusLineShade : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Renderer> line;
    std::vector<Ref<GameObject>> defenders;  // that side's seven on court
    Color dimmed;

    void onLateUpdate() override;
    bool dimmedNow() const { return dimmed_; }

private:
    bool dimmed_ = false;
    Material lit_;  // the line as the court paints it
};

}  // namespace kr
