#pragma once

// An engine with one scene holding "Owner", the behaviour that starts the
// presentation routines, and quick builders for the objects they act on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/EngineFixture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "presentation/CommonActions.h"

namespace kr::test {

// Starts routines and does nothing else.
class Host : public Behaviour {
public:
    using Behaviour::Behaviour;
};

// What the object's renderer draws its mesh with.
inline const Material& drawn(const GameObject& o) {
    return *o.getComponent<Renderer>()->drawnMaterial(0);
}

class PresentationTest : public EngineTest {
protected:
    void SetUp() override {
        load([this](Scene& s) { host_ = &s.createObject("Owner").addComponent<Host>(); });
    }

    RoutineHandle start(Routine routine) { return host_->startRoutine(std::move(routine)); }
    GameObject& owner() { return host_->gameObject(); }

    GameObject& object(const std::string& name, Vector3 at = {}) {
        GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    // A box with a renderer on a material asset of its own colour.
    GameObject& painted(const std::string& name, Color color = Color::red()) {
        GameObject& o = object(name);
        o.addComponent<MeshFilter>("Box");
        o.addComponent<Renderer>(Material::make(name, color));
        return o;
    }
    int errors() { return engine_.log().errorCount(); }

    Host* host_ = nullptr;
    CommonActions actions{engine_};
};

}  // namespace kr::test
