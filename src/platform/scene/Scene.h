#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/RoutineScheduler.h"

namespace kr {

class Services;

// The loaded scene: its objects in creation order, the behaviours' steps and
// the routines. Lists are walked over counted ranges, so objects made during
// a pass wait for the next frame; removals wait for the end of the frame.
class Scene {
public:
    Scene(Services& services, int index, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Services& services() const { return services_; }
    int index() const { return index_; }
    const std::string& name() const { return name_; }

    // Canvas units across that the scene's screen layout needs at the
    // least (its UI is laid out for 720 units of height): the canvas
    // shrinks to keep that width in a narrow window. 1280 is a 16:9 layout.
    float layoutWidth = 1280;

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Removes the object and its children at the end of the frame.
    void destroy(GameObject& object);

    // First object with this name, active or not; one being destroyed is
    // still found until the end of the frame.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (const auto& o : objects_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> found;
        for (const auto& o : objects_)
            for (T* t : o->getComponents<T>()) found.push_back(t);
        return found;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    RoutineScheduler& routines() { return routines_; }

    // Runs one step of a behaviour; an error is logged with the object's name.
    void call(Behaviour& behaviour, std::string_view step, const std::function<void()>& fn);

    // Frame phases, driven by the engine.
    void awaken();  // after the scene's builder: created + enabled for all
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void removeDestroyed();
    void applicationQuit();
    void teardown();  // disabled + destroyed for all, before the scene goes
    bool live() const { return live_; }

    // Calls fn on every behaviour that is active and enabled, counted range.
    void forEachActiveBehaviour(const std::function<void(Behaviour&)>& fn);

    // Engine plumbing, called by GameObject and Behaviour.
    void registerComponent(Component& component);
    void refreshActivation(GameObject& object);
    void behaviourEnabledChanged(Behaviour& behaviour);
    void reportRoutineError(Behaviour& owner, const std::string& name, std::exception_ptr error);

private:
    void deliverActivation(GameObject& object, bool active);
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b, bool objectDeactivated);
    void destroyNow(GameObject& object);
    void logStepError(Behaviour& behaviour, std::string_view step, std::string_view what);

    Services& services_;
    int index_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t nextSerial_ = 0;  // the next object's creation serial
    std::vector<Behaviour*> behaviours_;
    RoutineScheduler routines_;
    bool live_ = false;
    bool tornDown_ = false;
    bool anyDestroyRequested_ = false;
};

}  // namespace kr
