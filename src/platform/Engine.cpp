#include "platform/Engine.h"

#include <cmath>

#include "platform/core/LapTimer.h"
#include "platform/physics/PhysicsWorld.h"

namespace kr {

namespace {
std::unique_ptr<SettingsBackend> takeBackend(EngineOptions& options) {
    return std::move(options.settingsBackend);
}
}  // namespace

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      settings_(options.settingsBackend ? SettingsStore(takeBackend(options), log_)
                                        : SettingsStore()),
      scenes_(*this),
      physicsWorld_(std::make_unique<PhysicsWorld>(physicsBodies_)),
      physics_(physicsWorld_.get()) {
    log_.setEcho(options.echoLog);
    // A frame's setting changes are written once, at its end; those of the
    // start-up (the scene's set-up and first steps) with the first frame's.
    // The writing itself runs beside the frames, which never wait for it.
    settings_.holdWrites();
    settings_.saveInBackground();
}

Engine::~Engine() {
    scenes_.unload();
    settings_.flush();  // what the scene's last steps changed
}

// Front ends hand over pointers in the default canvas's units; a scene laid
// out for another width sees them in its own.
void Engine::routePointers(Scene& scene) {
    const CanvasSpace given = CanvasSpace::forScreen(screen_);
    const CanvasSpace own = CanvasSpace::forScreen(screen_, scene.layoutWidth);
    if (own.scale == given.scale) {
        pointers_.route(scene, input_.pointerEvents(), own);
        return;
    }
    std::vector<PointerEvent> events = input_.pointerEvents();
    for (PointerEvent& e : events) e.position = own.toCanvas(given.toPixels(e.position));
    pointers_.route(scene, events, own);
}

void Engine::frame(float frameSeconds) {
    if (quit_) return;
    LapTimer timer;
    FrameProfile p;
    time_.beginFrame(frameSeconds);
    input_.beginFrame();
    takeInput();
    input_.setMidFrame(true);
    Scene* scene = scenes_.current();
    if (scene) routePointers(*scene);
    p.input = timer.lap();
    if (scene) {
        scene->runStarts();
        p.start = timer.lap();
        if (physics_) physics_->step(*scene, time_.deltaTime());
        p.physics = timer.lap();
        scene->runUpdates();
        p.update = timer.lap();
        scene->routines().resumeDue();
        p.routines = timer.lap();
        animation_.step(*scene, time_.deltaTime());
        p.animation = timer.lap();
        scene->runLateUpdates();
        p.lateUpdate = timer.lap();
    }
    endOfFrame(scene);
    audio_.advance(frameSeconds);
    settings_.flush();
    input_.setMidFrame(false);
    p.endOfFrame = timer.lap();
    p.total = p.input + p.start + p.physics + p.update + p.routines + p.animation + p.lateUpdate +
              p.endOfFrame;
    profile_ = p;
}

void Engine::takeInput() {
    const bool resized = !(screen_ == handedScreen_);
    handedScreen_ = screen_;
    if (inputTaken.empty()) return;
    taken_.clear();
    if (resized) {
        const Vector2 size{static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
        taken_.push_back(
            {InputEvent::Kind::Resize, 0, size, screen_.pixelsPerPoint, screen_.insets});
    }
    taken_.insert(taken_.end(), input_.frameEvents().begin(), input_.frameEvents().end());
    inputTaken.raise(taken_);
}

void Engine::handIn(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::Resize) return input_.handIn(event);
    screen_ = Screen{static_cast<int>(event.position.x), static_cast<int>(event.position.y),
                     event.pixelsPerPoint, event.insets};
}

EngineState Engine::state() const {
    return {random_.state(),    time_.gameTime(), time_.frameCount(),
            settings_.values(), screen_,          input_.heldKeys()};
}

void Engine::restore(const EngineState& state) {
    random_.setState(state.random);
    time_.setClock(state.gameTime, state.frameCount);
    for (const auto& [key, value] : state.settings) settings_.setInt(key, value);
    screen_ = handedScreen_ = state.screen;
    input_.holdKeys(state.heldKeys);
}

void Engine::endOfFrame(Scene* scene) {
    if (scene && physics_) physics_->beforeRemovals(*scene);
    if (scene) scene->removeDestroyed();
    if (quitRequested_) {
        if (scene) scene->applicationQuit();
        scenes_.unload();
        quit_ = true;
        return;
    }
    scenes_.applyPendingLoad();
}

std::uint64_t Engine::runFixed(float step, double seconds) {
    if (step <= 0 || seconds <= 0) return 0;
    // A float step like 0.02 is held a little short, so adding up steps would
    // run one frame too many. Count the frames first, forgiving that error.
    const auto planned = static_cast<std::uint64_t>(std::ceil(seconds / step * (1 - 1e-6)));
    std::uint64_t frames = 0;
    for (; frames < planned && !quit_; ++frames) frame(step);
    return frames;
}

}  // namespace kr
