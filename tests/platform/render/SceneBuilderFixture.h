#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace kr::test {

// An engine with one scene built by the test, loaded and run one frame.
class SceneBuilderFixture : public ::testing::Test {
protected:
    Engine engine{[] {
        EngineOptions options;
        options.echoLog = false;
        return options;
    }()};

    Scene& build(const std::function<void(Scene&)>& builder, Screen screen = {}) {
        engine.screen() = screen;
        engine.scenes().registerScene(7, "Test", builder);
        engine.scenes().loadNow(7);
        engine.frame(1.0f / 60.0f);
        return *engine.scene();
    }
    Scene& scene() { return *engine.scene(); }
};

}  // namespace kr::test
