/*
 * Gives an animation test its own engine with one loaded scene and the pieces to fill it. A test
 * builds clips, hands a controller made of them to figure, sets triggers or floats on the animator
 * it gets back, then calls frames to step the engine. The outcome is read from the animator, from
 * a listener's record or from the log. Time passes in the steps given to frames, so a test knows
 * how much has gone by: 30 default steps are 0.5 s.
 */
#pragma once

// A quiet engine with an empty scene to put animated figures in, a few
// clips and a behaviour that writes down the operations clip events call.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/scene/Scene.h"

namespace kr::test {

inline AnimationClip clip(std::string name, float length, bool loop = false,
                          Vector3 rootVelocity = {}) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    c.rootVelocity = rootVelocity;
    return c;
}

inline AnimationClip withEvent(AnimationClip c, float time, std::string operation) {
    c.events.push_back({time, std::move(operation)});
    return c;
}

// Defines each named operation and writes down every call of one.
class Listener : public Behaviour {
public:
    Listener(GameObject& owner, const std::vector<std::string>& operations) : Behaviour(owner) {
        for (const std::string& op : operations)
            defineOperation(op, [this, op] { heard.push_back(op); });
    }
    int count(const std::string& op) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), op));
    }
    std::vector<std::string> heard;
};

class AnimatorFixture : public ::testing::Test {
protected:
    static EngineOptions quiet() {
        EngineOptions o;
        o.echoLog = false;
        return o;
    }

    AnimatorFixture() : engine(quiet()) {
        engine.scenes().registerScene(0, "Animation", [](Scene&) {});
        // Loading at once gives scene() something to dereference before a test body starts.
        engine.scenes().loadNow(0);
    }

    Scene& scene() { return *engine.scene(); }
    Animator& figure(AnimatorControllerRef controller, const std::string& name = "Figure") {
        return scene().createObject(name).addComponent<Animator>(std::move(controller));
    }
    void frames(int count, float step = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.frame(step);
    }
    int warningsAbout(const std::string& fragment) {
        int n = 0;
        for (const Log::Line& line : engine.log().lines())
            if (line.level == LogLevel::Warning && line.text.find(fragment) != std::string::npos)
                ++n;
        return n;
    }

    Engine engine;
};

}  // namespace kr::test
