#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "selfplay/NoviceTuning.h"
#include "selfplay/ScreenView.h"

namespace kr {

// A first-time person playing the player's side, for measuring how the
// game treats one. He sees only what the screen shows (figures where they
// are drawn, rings and markers, the controls) and acts only through the
// pointer and the keys, as a person's mouse, fingers and keyboard do: he
// looks a moment at each screen before a tap, reacts a fifth to two fifths
// of a second after what he sees (now and then later), drags the stick a
// little off the way he means and taps a little off what he aims at. In
// his raids he walks over for a defender or two (sometimes the bonus
// line), touches by a key or a tap once he is near, and heads home when
// he has his touch, when a defender comes for him, or when it takes too
// long. In defence he taps a marked defender and sometimes walks his line.
class NoviceAutoplay : public Behaviour {
public:
    using Behaviour::Behaviour;

    NoviceTuning tuning;

    void onBegin() override;
    void onUpdate() override;

private:
    enum class Going { In, ForBonus, Home };
    struct Later {
        float at;
        std::function<void()> act;
    };
    struct Raid {
        bool on = false;
        float began = 0;
        Going going = Going::In;
        std::string target;  // the defender he goes for
        int touches = 0;
        int wanted = 1;
        bool touching = false;  // a touch on its way
        float nextLook = 0;
        bool stickDown = false;
        std::set<std::string> unseen;  // defenders coming for him he fails to see
        bool homeCalled = false;
        bool overruns = false;  // no easing off near the defender this raid
    };
    struct Defence {
        bool on = false;
        bool asleep = false;
        float busyUntil = 0;
        std::set<std::string> seen;  // markers he has already reacted to
        bool stickDown = false;
    };

    float now() const;
    float reaction();
    void later(float delay, std::function<void()> act);
    void runDue();
    void tap(Vector2 at, int finger);
    void tapBody(const std::string& figure);
    void pressWhenShown(const std::string& control, float& readyAt);
    void betweenTurns();

    void raid();
    void beginRaid();
    void steer();
    void tryTouch();
    void watchForDanger();
    void headHome();
    std::optional<Vector3> courtOf(const std::string& figure);
    std::string pickTarget();
    bool touched(const std::string& defender) const;
    bool comesForHim(const std::string& defender) const;

    void defend();

    std::optional<ScreenView> view_;
    Random own_;
    std::vector<Later> later_;
    Raid raid_;
    Defence defence_;
    float raidReadyAt_ = -1, defendReadyAt_ = -1, halfReadyAt_ = -1, skipReadyAt_ = -1;
    float tieBreakReadyAt_ = -1;  // its own: a control not shown forgets when he would press
    bool pickedRaider_ = false;
};

}  // namespace kr
