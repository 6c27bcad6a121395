#include <gtest/gtest.h>

#include "defence/TeamBNCPController.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Joystick.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/ClosingIn.h"
#include "tests/scenes/match/TurnPlayFixture.h"

namespace kr::test {
namespace {

// The computer's defenders come for a raider who stays across too long or
// goes too deep, a moment after he does; not for one who keeps it short.
class ClosingInTest : public TurnPlayFixture {
protected:
    const DifficultyTuning level = MatchSettings{}.levels.normal;
    bool sawRunner = false;
    // The stick held at `value` for `seconds`; moving, so the rules' own
    // pursuit of a raider standing still stays out of it.
    void walk(Vector2 value, float seconds) {
        auto& stick = *object("Raid Joystick").getComponent<Joystick>();
        for (int i = 0; i < seconds * 60; ++i) {
            stick.holdValue(value);
            frames(1);
            if (nearestRunner()) sawRunner = true;
        }
        stick.endDrag();
    }
    GameObject* nearestRunner() {
        for (TeamBNCPController* d : scene().findComponents<TeamBNCPController>())
            if (d->isActiveAndEnabled() && d->animator->isInState("Run")) return &d->gameObject();
        return nullptr;
    }
};

TEST_F(ClosingInTest, ARaiderWhoLingersOrGoesDeepDrawsADefender) {
    struct Case {
        const char* what;
        Vector2 way;    // the stick, once over the line
        float seconds;  // held that long
        bool drawn;
    };
    const Case cases[] = {
        {"a short raid across the middle", {1, 0}, 1.5f, false},
        {"staying across, side to side", {1, 0.05f}, 0, true},  // seconds: past the linger
        {"deep in a hurry", {0, 1}, 2.6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.random().queueInt(30);
        beginRaid();
        walkForward(100);
        const float seconds = c.seconds > 0 ? c.seconds : level.lingerSeconds + level.reactSeconds;
        sawRunner = false;
        for (float t = 0; t < seconds && raider().isBackOnCenter; t += 0.5f) {
            walk(c.way, 0.25f);
            walk({-c.way.x, c.way.y}, 0.25f);
        }
        EXPECT_EQ(component<ClosingIn>().sent() > 0, c.drawn);
        EXPECT_EQ(sawRunner, c.drawn) << "one ran at him";
    }
}

}  // namespace
}  // namespace kr::test
