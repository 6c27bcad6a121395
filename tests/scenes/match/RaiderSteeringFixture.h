#pragma once

#include <functional>

#include "platform/core/Vector3.h"
#include "platform/ui/Joystick.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {

// A match fixture that can walk the player's raider as a thumb on the raid
// stick would: it holds the stick towards a moving aim, frame by frame.
class RaiderSteeringFixture : public MatchFixture {
protected:
    // Holds the stick towards `aim` until `done`, at most `limit` seconds.
    bool steer(const std::function<Vector3()>& aim, const std::function<bool()>& done,
               double limit) {
        Joystick& stick = *object("Raid Joystick").getComponent<Joystick>();
        GameObject& raider = object("Raider");
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Vector3 to = aim() - raider.transform().position();
            to.y = 0;
            const float l = to.length();
            stick.holdValue(l > 1e-3f ? Vector2{to.x / l, to.z / l} : Vector2{0.1f, 0});
            frames(1);
        }
        return done();
    }
};

}  // namespace kr::test
