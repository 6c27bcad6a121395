#pragma once

#include <ostream>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Score;

// Tells a terminal how the match goes: the half's title as it starts, and
// the half's score as it ended, with the teams' names. The score is read
// when the half's panel shows (the half-time panel, the end screen), once
// every point of the half is in. It knows whether a scripted player will
// press on at half time.
class MatchReport : public Behaviour {
public:
    MatchReport(GameObject& owner, std::ostream& out, bool autoplay);

    void onBegin() override;
    void onLateUpdate() override;

    // The end screen is up, or the game waits for a press nobody will make.
    bool finished() const { return finished_; }

private:
    void reportHalfEnd(const char* half);
    bool showing(const Ref<GameObject>& panel) const;

    std::ostream& out_;
    bool autoplay_;
    bool finished_ = false;
    bool halfReported_ = false;
    std::string teamAName_;
    std::string teamBName_;
    Ref<Score> teamA_;
    Ref<Score> teamB_;
    Ref<GameObject> endScreen_;
    Ref<GameObject> halfTimePanel_;
    Ref<GameObject> tieBreakPanel_;
    bool tieBreak_ = false;  // the scene plays a tie-break
};

}  // namespace kr
