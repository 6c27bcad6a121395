#pragma once

#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "selfplay/AutoplayTuning.h"

namespace kr {

class Button;
class Joystick;
class PlayerController;
class PlayerSelection;
class TeamADefendPlayer;

// A scripted player for self-play. It picks a raider and presses the go
// controls and, at half time, the control for the second half; in its raids it steers the raid
// joystick over the centre line, goes for a defender or two, sometimes the bonus line, and turns
// for home (sometimes too late); in its defence it taps a marked defender after a reaction time,
// sometimes too slowly. It acts only through what a player can do: taps, controls and the stick.
class Autoplay : public Behaviour {
public:
    using Behaviour::Behaviour;

    AutoplayTuning tuning;  // how it looks, raids and reacts

    void onBegin() override;
    void onUpdate() override;

private:
    struct RaidPlan {
        std::vector<Ref<GameObject>> targets;  // defenders to touch, in order
        bool bonus = false;
        float lingerUntil = 0;  // seconds into the raid before heading home
        float startedAt = 0;
        std::size_t next = 0;
        bool homeward = false;
    };

    void chooseRaider();
    void planRaid();
    void steer();
    void defend();
    bool pressWhenReady(Button& button, float& readyAt);
    float now() const;

    Ref<PlayerSelection> turns_;
    Ref<PlayerController> raider_;
    Ref<Joystick> stick_;
    std::vector<Ref<TeamADefendPlayer>> defenders_;
    float choiceReadyAt_ = -1;
    float defendReadyAt_ = -1;
    float halfTimeReadyAt_ = -1;
    bool raiding_ = false;
    bool defending_ = false;
    bool asleep_ = false;  // this defence the player reacts to nothing
    RaidPlan plan_;
    std::map<const TeamADefendPlayer*, float> tapAt_;
};

}  // namespace kr
