#pragma once

// An engine with an empty court scene, quick builders for figures, lines and
// zones, and a behaviour that writes down every physics event it hears.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace kr::test::physics {

inline constexpr float kPhysicsStep = 1.0f / 60.0f;

// One event as heard: "<listener> <event> <other's name>/<other's tag>".
struct Heard {
    std::uint64_t frame;
    std::string text;
    bool operator==(const Heard&) const = default;
};
using Hearing = std::vector<Heard>;

// Writes every physics event of its object down, then runs `onContact`.
class Listener : public Behaviour {
public:
    Listener(GameObject& owner, Hearing& hearing) : Behaviour(owner), hearing_(hearing) {}

    std::function<void(const Contact&)> onContact;
    std::function<void(Collider&)> onEnter;
    Vector3 lastPoint;
    Vector3 lastNormal;

    void onContactBegin(const Contact& c) override {
        lastPoint = c.point;
        lastNormal = c.normal;
        note("contact", c.collider);
        if (onContact) onContact(c);
    }
    void onTriggerEnter(Collider& other) override {
        note("enter", other);
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }

private:
    void note(const char* what, const Collider& other) {
        hearing_.push_back({time().frameCount(), gameObject().name() + " " + what + " " +
                                                     other.name() + "/" + other.tag()});
    }
    Hearing& hearing_;
};

// Runs `action` in the update of the next frame, after that frame's physics.
class Director : public Behaviour {
public:
    using Behaviour::Behaviour;
    std::function<void()> action;
    void onUpdate() override {
        if (auto a = std::move(action)) a();
        action = nullptr;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : engine_(quiet()) { loadEmptyScene(); }

    static EngineOptions quiet() {
        EngineOptions options;
        options.echoLog = false;
        return options;
    }
    void loadEmptyScene(int index = 0) {
        engine_.scenes().registerScene(index, "Court " + std::to_string(index), [](Scene&) {});
        engine_.scenes().loadNow(index);
    }
    Scene& scene() { return *engine_.scene(); }
    PhysicsWorld& world() { return engine_.physics(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine_.frame(kPhysicsStep);
    }
    std::uint64_t frameCount() { return engine_.time().frameCount(); }
    // Moves `o` to `to` over `count` frames the way root motion does: by
    // writing the transform before each frame.
    void walk(GameObject& o, Vector3 to, int count) {
        const Vector3 from = o.transform().position();
        for (int i = 1; i <= count; ++i) {
            o.transform().setPosition(
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
            frames(1);
        }
    }

    GameObject& object(const std::string& name, const std::string& tag, Vector3 at) {
        GameObject& o = scene().createObject(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        return o;
    }
    // A standing figure: capsule of radius 0.3, 1.8 m tall, centred at 0.9 m.
    GameObject& figure(const std::string& name, const std::string& tag, Vector3 at,
                       bool withBody = true) {
        GameObject& o = object(name, tag, at);
        auto& capsule = o.addComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        if (withBody) {
            auto& body = o.addComponent<Rigidbody>();
            body.isKinematic = true;
        }
        return o;
    }
    // A court line along x: 10 m long, 5 cm wide, 2 cm high, on the ground.
    GameObject& line(const std::string& name, float z) {
        GameObject& o = object(name, name, {0, 0.01f, z});
        o.addComponent<BoxCollider>().size = {10, 0.02f, 0.05f};
        return o;
    }
    GameObject& zone(const std::string& name, Vector3 at, Vector3 size) {
        GameObject& o = object(name, "Untagged", at);
        auto& box = o.addComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return o;
    }
    GameObject& ball(const std::string& name, Vector3 at, float radius = 0.25f) {
        GameObject& o = object(name, "Untagged", at);
        o.addComponent<SphereCollider>().radius = radius;
        o.addComponent<Rigidbody>();
        return o;
    }
    Listener& listen(GameObject& o) { return o.addComponent<Listener>(hearing_); }
    // Runs `action` during the next frame's update; returns that frame.
    std::uint64_t duringNextUpdate(std::function<void()> action) {
        GameObject* director = scene().find("Director");
        if (!director) director = &scene().createObject("Director");
        Director* d = director->getComponent<Director>();
        if (!d) d = &director->addComponent<Director>();
        d->action = std::move(action);
        frames(1);
        return frameCount();
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Heard& h : hearing_) out.push_back(h.text);
        return out;
    }
    int count(const std::string& text) const {
        return static_cast<int>(std::count_if(hearing_.begin(), hearing_.end(),
                                              [&](const Heard& h) { return h.text == text; }));
    }
    std::vector<std::uint64_t> framesOf(const std::string& text) const {
        std::vector<std::uint64_t> out;
        for (const Heard& h : hearing_)
            if (h.text == text) out.push_back(h.frame);
        return out;
    }

    Hearing hearing_;  // outlives the engine: the scene's teardown may still write
    Engine engine_;
};

}  // namespace kr::test::physics
