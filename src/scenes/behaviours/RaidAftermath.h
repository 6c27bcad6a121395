#pragma once

#include <functional>
#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "scenes/behaviours/RaidOutcome.h"

namespace kr {

class PlayerSelection;
class PopUps;
class UiFade;

// Beside the turn sequencer: each time a raid is over and the sequencer
// shows again, a card says for a moment what the raid did and who scored
// (a tap on it moves on). Then the celebration plays for the side the
// umpire signalled for, in words that fit what that side did, after the
// pop-up of the raid's biggest moment, when that side scored in the raid;
// otherwise it is straight to the all-out check.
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

    // What the raid in play does, as its hooks and clocks tell it.
    RaidRecord raid;
    // Raised once for each raid over, when its record is whole: as its card
    // shows, or as the half's end takes the card's place.
    Hook<> raidOver;

    void onEnabled() override;
    void onDisabled() override;
    // A tap on the card: on to the celebration at once.
    void SkipCard();
    // The half is over: a raid that ended with it, held or closed, is over
    // too though no card will say so.
    void HalfOver();

private:
    Routine aftermath();
    void showCard();
    void celebrate();
    int signalledSide() const;  // 0 team A, 1 team B, -1 no signal

    bool loaded_ = false;  // the first showing is the scene's start, not a raid's end
    bool told_ = false;    // raidOver was raised for the raid in the record
    void countPoints();
    RoutineHandle aftermath_;
    int totalA_ = 0;  // the totals when the raid began
    int totalB_ = 0;
};

}  // namespace kr
