/*
 * Runs the game's scenes on an in-process engine, so that a test can drive a match frame by frame
 * and read what it left in the settings. Nothing is registered on construction: a test goes
 * through loadMatch() or startFreshMatch(), or registers and loads a scene itself, before scene(),
 * object() or component() is of use, since these look in the engine's current scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match/GameManager.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "scenes/GameScenes.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline const std::array<const char*, 8> kStoredScoreKeys = {
    "AtotalScore", "AtacklePoint", "Araid", "Aallout",
    "BtotalScore", "BtacklePoint", "Braid", "Ballout"};

inline EngineOptions quietEngine() {
    EngineOptions options;
    options.echoLog = false;
    return options;
}

// An engine with the game's scenes registered and the store in memory.
class MatchFixture : public ::testing::Test {
protected:
    Engine engine{quietEngine()};

    void registerScenes(float halfLength = 300.0f) {
        registerGameScenes(engine.scenes(), MatchSettings{halfLength});
    }
    void loadMatch(float halfLength = 300.0f) {
        registerScenes(halfLength);
        engine.scenes().loadNow(kMatchScene);
    }
    // A new match between the first two teams, as the menu hands it over,
    // two frames in: past the scene's first frame and its set-up.
    void startFreshMatch(int toss = 0, float halfLength = 300.0f) {
        // The settings go in before the load, so that the scene is built and runs its first frame
        // with them in place.
        saveSetUp(engine.settings(), 0, 1, toss);
        engine.settings().setInt("Fresh Game", 1);
        loadMatch(halfLength);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(double s) { engine.runFixed(kFrame, s); }

    Scene& scene() { return *engine.scene(); }
    GameObject& object(const char* name) {
        // A missing name throws with the name in the message, which gtest reports as a failure of
        // that test, where a null pointer would crash the whole run.
        GameObject* o = scene().find(name);
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        return *o;
    }
    template <class T>
    T& component() {
        T* t = scene().findComponent<T>();
        if (!t) throw std::runtime_error("component missing");
        return *t;
    }

    int stored(const std::string& key) { return engine.settings().getInt(key); }
    void setStoredScores(int value) {
        for (const char* key : kStoredScoreKeys) engine.settings().setInt(key, value);
    }
    bool storedScoresAre(int value) {
        for (const char* key : kStoredScoreKeys)
            if (stored(key) != value) return false;
        return true;
    }
};

}  // namespace kr::test
