#pragma once

#include <string>

#include "match/Score.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

namespace kr {

// Beside a team's board number in the second half: the match's score so
// far, the first half's stored total added to the half's own. The board
// shows the half only, and a player reading 0-0 after half time would think
// his points lost. It follows the board, refreshing when the board's number
// changes, so the two never disagree.
class MatchTotal : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Score> score;
    std::string firstHalfKey;  // the stored first-half total (FirstHalfKeys::total)
    Ref<Text> text;

    void onEnabled() override { refresh(); }
    void onLateUpdate() override;

private:
    void refresh();
    std::string boardShown_;
};

}  // namespace kr
