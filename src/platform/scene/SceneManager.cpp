/*
 * Switches between registered scenes, holding one at a time. A load request only records an index,
 * the latest one winning, and applyPendingLoad() hands it to loadNow(). That takes the old scene
 * down first, then builds, awakens and announces the new one.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"

namespace kr {

SceneManager::~SceneManager() {
    unload();
}

void SceneManager::registerScene(int index, std::string name, Builder builder) {
    registry_[index] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::load(int index) {
    if (!hasScene(index)) {
        services_.log().error("no scene with index " + std::to_string(index));
        return;
    }
    pending_ = index;
}

void SceneManager::load(const std::string& name) {
    // Goes in index order, so of two scenes sharing a name the lower index is picked.
    for (const auto& [index, entry] : registry_)
        if (entry.name == name) {
            pending_ = index;
            return;
        }
    services_.log().error("no scene named \"" + name + "\"");
}

void SceneManager::unload() {
    if (!current_) return;
    sceneUnloading.raise(*current_);
    current_->teardown();
    current_.reset();
}

void SceneManager::loadNow(int index) {
    auto it = registry_.find(index);
    if (it == registry_.end()) {
        services_.log().error("no scene with index " + std::to_string(index));
        return;
    }
    // Cleared before the build, so a load asked for by the builder or a hook stays pending for the
    // next applyPendingLoad().
    pending_.reset();
    previous_ = current_ ? std::optional<int>(current_->index()) : std::nullopt;
    unload();
    services_.time().setTimeScale(1);
    sceneBuilding.raise(index);
    current_ = std::make_unique<Scene>(services_, index, it->second.name);
    try {
        // A throw ends the building here, but the objects made so far are still awakened.
        it->second.builder(*current_);
    } catch (const std::exception& e) {
        services_.log().error("scene \"" + it->second.name +
                              "\" could not be built fully: " + e.what());
    }
    current_->awaken();
    sceneLoaded.raise(*current_);
}

void SceneManager::applyPendingLoad() {
    if (pending_) loadNow(*pending_);
}

}  // namespace kr
