#pragma once

// A quiet engine with an empty scene to dress: crowd members, umpires and
// rigs with animators whose states are named after the triggers they take.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace kr::test {

inline constexpr float kPresentationFrame = 1.0f / 60.0f;

// Runs an action in its next update, inside the frame's guarded steps, the
// way a hook raised by another behaviour would.
class Cue : public Behaviour {
public:
    using Behaviour::Behaviour;
    std::function<void()> action;
    void onUpdate() override {
        if (auto a = std::exchange(action, nullptr)) a();
    }
};

class StandsTest : public ::testing::Test {
protected:
    static EngineOptions quiet() {
        EngineOptions options;
        options.echoLog = false;
        return options;
    }

    // `build` fills the scene before it starts, as scene data does.
    void load(std::function<void(Scene&)> build = [](Scene&) {}) {
        engine.scenes().registerScene(0, "Stands", std::move(build));
        engine.scenes().loadNow(0);
    }
    Scene& scene() { return *engine.scene(); }
    void frames(int count, float step = kPresentationFrame) {
        for (int i = 0; i < count; ++i) engine.frame(step);
    }

    // A controller that rests in "Stand" and goes to the state named after
    // each trigger; "Runspeed" is its float.
    static AnimatorControllerRef controller(std::initializer_list<const char*> triggers,
                                            AnimationClip stand = {}) {
        stand.name = "Stand";
        stand.loop = true;
        AnimatorControllerBuilder b;
        b.state("Stand", stand).floatParameter("Runspeed");
        for (const char* t : triggers) {
            AnimationClip clip;
            clip.name = t;
            clip.loop = true;
            b.state(t, clip).onTrigger(t, t);
        }
        return b.build();
    }
    static Animator& animate(GameObject& o, std::initializer_list<const char*> triggers = {"Cel"}) {
        return o.addComponent<Animator>(controller(triggers));
    }
    static std::string stateOf(const GameObject& o) {
        return o.getComponent<Animator>()->currentStateName();
    }

    // Runs `action` in the next frame's update step.
    void cue(std::function<void()> action) {
        GameObject* o = scene().find("Cue");
        Cue& c = o ? *o->getComponent<Cue>() : scene().createObject("Cue").addComponent<Cue>();
        c.action = std::move(action);
        frames(1);
    }
    bool logged(const std::string& fragment) { return engine.log().contains(fragment); }

    Engine engine{quiet()};
};

}  // namespace kr::test
