#pragma once

// A quiet engine with one test scene, and a behaviour that writes down every
// step it receives, for the engine's own tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace kr::test {

inline constexpr float kStep = 1.0f / 60.0f;

// Calls in the order they happened, as "<label> <step>".
using Journal = std::vector<std::string>;

inline int countOf(const Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Position of the first `entry`, or -1.
inline int indexOf(const Journal& journal, const std::string& entry) {
    const auto it = std::find(journal.begin(), journal.end(), entry);
    return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
}

enum class Step {
    Created,
    Enabled,
    Start,
    Update,
    LateUpdate,
    Disabled,
    Destroyed,
    ApplicationQuit
};
inline constexpr std::size_t kStepCount = 8;

inline const char* stepName(Step step) {
    static constexpr std::array<const char*, kStepCount> names = {
        "created",     "enabled",  "start",     "update",
        "late update", "disabled", "destroyed", "application quit"};
    return names[static_cast<std::size_t>(step)];
}
inline void PrintTo(Step step, std::ostream* os) {
    *os << stepName(step);
}

// Records each step as "<label> <step>", then runs the action set for it.
class Probe : public Behaviour {
public:
    Probe(GameObject& owner, Journal& journal, std::string label = {})
        : Behaviour(owner),
          journal_(journal),
          label_(label.empty() ? owner.name() : std::move(label)) {}

    Probe& on(Step step, std::function<void()> action) {
        actions_[static_cast<std::size_t>(step)] = std::move(action);
        return *this;
    }
    const std::string& label() const { return label_; }
    void note(const std::string& what) { journal_.push_back(label_ + " " + what); }

    void onCreated() override { record(Step::Created); }
    void onEnabled() override { record(Step::Enabled); }
    void onBegin() override { record(Step::Start); }
    void onUpdate() override { record(Step::Update); }
    void onLateUpdate() override { record(Step::LateUpdate); }
    void onDisabled() override { record(Step::Disabled); }
    void onDestroyed() override { record(Step::Destroyed); }
    void onApplicationQuit() override { record(Step::ApplicationQuit); }

private:
    void record(Step step) {
        note(stepName(step));
        // A copy: the action may replace itself.
        if (auto action = actions_[static_cast<std::size_t>(step)]) action();
    }

    Journal& journal_;
    std::string label_;
    std::array<std::function<void()>, kStepCount> actions_;
};

// Marks the physics phase of each frame in the journal.
class JournalPhysics : public FrameSystem {
public:
    explicit JournalPhysics(Journal& journal) : journal_(journal) {}
    void step(Scene&, float) override { journal_.push_back("physics"); }

private:
    Journal& journal_;
};

inline EngineOptions quietOptions(std::uint64_t seed = 1) {
    EngineOptions options;
    options.echoLog = false;
    options.seed = seed;
    return options;
}

// An engine with echo off; `load` builds scene 0 from a lambda and loads it.
// Probe actions that can run when the scene unloads (disabled, destroyed)
// should capture only what outlives the engine: the fixture's members.
class EngineTest : public ::testing::Test {
protected:
    // The journal outlives the engine: unloading at the end still writes steps.
    EngineTest() : engine_(quietOptions()) {}

    Scene& load(SceneManager::Builder build) {
        engine_.scenes().registerScene(0, "Test", std::move(build));
        engine_.scenes().loadNow(0);
        return *engine_.scene();
    }
    Scene& scene() { return *engine_.scene(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine_.frame(kStep);
    }
    // An object carrying a probe labelled with the object's name.
    Probe& probeOn(Scene& scene, const std::string& name, GameObject* parent = nullptr) {
        return scene.createObject(name, parent).addComponent<Probe>(journal_);
    }
    // Writes "physics" into the journal each frame, as a frame marker.
    void markFrames() { engine_.setPhysics(&physics_); }

    Journal journal_;
    JournalPhysics physics_{journal_};
    Engine engine_;
};

}  // namespace kr::test
