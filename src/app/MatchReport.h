#pragma once

#include <ostream>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class GameManager;
class Score;

// Tells a terminal how the match goes: the half title as a half starts, the
// stored first half as the second starts, the score at each half's end.
// It knows whether a scripted player will press on at half time.
class MatchReport : public Behaviour {
public:
    MatchReport(GameObject& owner, std::ostream& out, bool autoplay);

    void onBegin() override;
    void onUpdate() override;

    // The end screen is up, or the game waits for a press nobody will make.
    bool finished() const { return finished_; }

private:
    void reportHalfEnd(const char* what);
    void reportStoredFirstHalf();

    std::ostream& out_;
    bool autoplay_;
    bool finished_ = false;
    Ref<Score> teamA_;
    Ref<Score> teamB_;
    Ref<GameObject> endScreen_;
    Ref<GameObject> halfTimePanel_;
};

}  // namespace kr
