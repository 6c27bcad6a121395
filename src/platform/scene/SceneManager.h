#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Hook.h"
#include "platform/scene/Scene.h"

namespace kr {

class Services;

// Scenes registered by index and name. A load asked for during a frame
// happens at the end of that frame, and every load starts at game-time
// scale 1.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Services& services) : services_(services) {}
    ~SceneManager();

    void registerScene(int index, std::string name, Builder builder);
    bool hasScene(int index) const { return registry_.count(index) != 0; }

    // Deferred to the end of the frame; an unknown scene is logged and ignored.
    void load(int index);
    void load(const std::string& name);
    // Loads at once (start-up and tests), replacing the current scene.
    void loadNow(int index);

    Scene* current() const { return current_.get(); }
    // The index of the scene the current one replaced; none for the first.
    std::optional<int> previousIndex() const { return previous_; }
    bool loadPending() const { return pending_.has_value(); }
    // Applies a pending load; the frame loop calls this at the frame's end.
    void applyPendingLoad();
    void unload();

    // Raised as a scene is about to go (another loads, or the game quits),
    // before any of its objects does.
    Hook<Scene&> sceneUnloading;
    // Raised as a scene is about to be built (by index), the one before it
    // gone: what the engine holds then is all the new scene starts from.
    Hook<int> sceneBuilding;
    // Raised after a scene's objects were created and awakened.
    Hook<Scene&> sceneLoaded;

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    Services& services_;
    std::map<int, Entry> registry_;
    std::unique_ptr<Scene> current_;
    std::optional<int> pending_;
    std::optional<int> previous_;
};

}  // namespace kr
