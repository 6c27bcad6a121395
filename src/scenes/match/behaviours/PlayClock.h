#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class GameManager;
class Timer;

// The match clock counts play: it runs while a turn is offered (its go
// control shows, the line-up up to pick from) or played, and stands still
// while the game presents a raid's end — the outcome card, the replay and
// celebration with their pop-ups — so a half's minutes are the players'.
// Once the half is over (its clock ran out, or an all-out) it leaves the
// clock alone.
class PlayClock : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Timer> clock;
    Ref<GameManager> manager;
    std::vector<Ref<GameObject>> offered;  // a turn's go controls
    std::vector<Ref<GameObject>> played;   // a turn's play objects

    void onUpdate() override;

private:
    static bool anyShows(const std::vector<Ref<GameObject>>& objects);
};

}  // namespace kr
