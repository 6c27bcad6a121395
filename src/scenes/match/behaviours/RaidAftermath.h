#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "scenes/match/behaviours/RaidOutcome.h"

namespace kr {

class PlayerSelection;
class PopUps;
class UiFade;

// Beside the turn sequencer: each time a raid is over and the sequencer
// shows again, a card says for a moment what the raid did and who scored
// (a tap on it moves on). Then the celebration plays for the side the
// umpire signalled for (as the raid's record says), in words that fit what
// that side did, after the pop-up of the raid's biggest moment, when that
// side scored in the raid; otherwise it is straight to the all-out check.
// The umpire leaves when the next turn starts.
class RaidAftermath : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<PlayerSelection> turns;
    Ref<PopUps> popUps;    // picks the pop-up before the celebration
    Ref<GameObject> card;  // the raid's outcome, with its three lines
    Ref<Text> headline;
    Ref<Text> points;
    Ref<Text> detail;
    float cardTime = 1.5f;  // seconds the card shows unless tapped away
    Ref<UiFade> cardFade;   // empty: the card goes at once
    // Puts the raid's replay before a celebration clip; unset, the clips
    // play as they are.
    std::function<VideoClipRef(const VideoClipRef&)> replayed;

    // The raid this turn played, once the raid book says it is over.
    RaidRecord raid;

    void onEnabled() override;
    void onDisabled() override;
    // The raid book hands over the record of the raid just over.
    void RaidOver(const RaidRecord& record);
    // A tap on the card: on to the celebration at once.
    void SkipCard();

private:
    Routine aftermath();
    void showCard();
    void celebrate();

    bool loaded_ = false;  // the first showing is the scene's start, not a raid's end
    RoutineHandle aftermath_;
};

}  // namespace kr
