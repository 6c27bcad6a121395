/*
 * Turns a frame's pointer events into calls on UI controls or on objects in the world. A press is
 * tried on the UI first, and what it hits is remembered per pointer in captures_; later moves and
 * releases look only there, so they reach the control that was pressed wherever the pointer has
 * gone. A press that misses the UI is settled at once by the picking functions and leaves no
 * capture. Captures of disabled controls are dropped before a frame's events are handled.
 */
#include "platform/input/PointerRouter.h"

#include "platform/core/Log.h"
#include "platform/input/TapBounds.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"

namespace kr {

namespace {

void tapObject(Scene& scene, GameObject& object) {
    // The count is taken before the first call, so a component appended by a handler is not tapped
    // by this same tap. The list is read afresh on each round because a handler may also shorten
    // it.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        auto* b = object.components()[i]->asBehaviour();
        if (b && b->deliveredEnabled()) scene.call(*b, "tapped", [b] { b->onTapped(); });
    }
}

// The control that handles a press on `hit`: its own or an ancestor's.
template <class T>
T* controlFor(GameObject& hit) {
    // A disabled control is passed over and the climb goes on, so an enabled one higher up still
    // gets the press.
    for (Transform* t = &hit.transform(); t; t = t->parent())
        if (T* control = t->gameObject().getComponent<T>(); control && control->enabled())
            return control;
    return nullptr;
}

// Hooks raised from here run outside any behaviour's step: log what they throw.
void guarded(Scene& scene, const GameObject& object, const char* what,
             const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        scene.services().log().error(std::string(what) + " on '" + object.name() +
                                     "': " + e.what());
    }
}

}  // namespace

GameObject* pickObject(const Scene& scene, const Camera& camera, Vector2 viewport) {
    const Ray ray = camera.viewportPointToRay(viewport);
    GameObject* nearest = nullptr;
    float best = 0;
    for (TapBounds* bounds : scene.findComponents<TapBounds>()) {
        if (!bounds->isActiveAndEnabled() || bounds->gameObject().destroyed()) continue;
        const auto t = bounds->intersect(ray);
        // The strict comparison keeps the first one found when two are equally far.
        if (t && (!nearest || *t < best)) {
            nearest = &bounds->gameObject();
            best = *t;
        }
    }
    return nearest;
}

GameObject* pickForFinger(const Scene& scene, const Camera& camera, const CanvasSpace& canvas,
                          Vector2 point) {
    // A shape right under the point wins over any enlarged area, even one whose centre is closer.
    if (GameObject* hit = pickObject(scene, camera, canvas.toViewport(point))) return hit;
    GameObject* nearest = nullptr;
    float best = 0;
    for (TapBounds* bounds : scene.findComponents<TapBounds>()) {
        if (bounds->minimumPoints <= 0 || !bounds->isActiveAndEnabled() ||
            bounds->gameObject().destroyed())
            continue;
        const Rect area = bounds->screenArea(camera, canvas);
        if (!area.contains(point)) continue;
        // Overlapping areas are settled on the canvas, not by depth: with centres 10 and 4 units
        // from the point the second wins, even if it stands farther from the camera.
        const float away = (area.center() - point).length();
        if (!nearest || away < best) {
            nearest = &bounds->gameObject();
            best = away;
        }
    }
    return nearest;
}

void PointerRouter::route(Scene& scene, const std::vector<PointerEvent>& events,
                          const CanvasSpace& canvas) {
    dropLost();
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::Press:
                press(scene, e, canvas);
                break;
            case PointerEvent::Kind::Move:
                move(e, canvas);
                break;
            case PointerEvent::Kind::Release:
                release(scene, e, canvas);
                break;
        }
    }
}

void PointerRouter::press(Scene& scene, const PointerEvent& e, const CanvasSpace& canvas) {
    if (captured(e.pointer)) release(scene, e, canvas);  // a lost release: end the old press first
    if (GameObject* hit = uiHitTest(scene, canvas, e.position)) {
        Capture capture;
        // The whole chain of ancestors is searched for a joystick before any button is considered,
        // so a joystick on a parent takes the press from a button on the hit object.
        if (Joystick* stick = controlFor<Joystick>(*hit)) {
            stick->beginDrag(layoutRectOf(stick->gameObject(), canvas), e.position);
            capture.joystick = *stick;
        } else if (Button* button = controlFor<Button>(*hit)) {
            button->setHeld(true);
            capture.button = *button;
        }
        captures_[e.pointer] = capture;  // an image alone still keeps the press from the world
        return;
    }
    Camera* camera = findMainCamera(scene);
    if (!camera) return;
    if (GameObject* target = pickForFinger(scene, *camera, canvas, e.position))
        tapObject(scene, *target);
}

void PointerRouter::move(const PointerEvent& e, const CanvasSpace& canvas) {
    auto it = captures_.find(e.pointer);
    if (it == captures_.end()) return;
    if (Joystick* stick = it->second.joystick.get())
        stick->drag(layoutRectOf(stick->gameObject(), canvas), e.position);
}

void PointerRouter::release(Scene& scene, const PointerEvent& e, const CanvasSpace& canvas) {
    auto it = captures_.find(e.pointer);
    if (it == captures_.end()) return;
    // Copied and erased before any hook runs: endDrag and click may call back into game code,
    // which then finds the pointer already free, and nothing below depends on the map.
    const Capture capture = it->second;
    captures_.erase(it);
    if (Joystick* stick = capture.joystick.get())
        guarded(scene, stick->gameObject(), "joystick release", [stick] { stick->endDrag(); });
    if (Button* button = capture.button.get()) {
        button->setHeld(false);
        // The rectangle is worked out at release, so a button that moved meanwhile is judged by
        // where it lies now.
        if (layoutRectOf(button->gameObject(), canvas).contains(e.position))
            guarded(scene, button->gameObject(), "button click", [button] { button->click(); });
    }
}

void PointerRouter::dropLost() {
    std::erase_if(captures_, [](const auto& entry) {
        const Capture& c = entry.second;
        const bool stickGone = c.joystick.valid() && !c.joystick->isActiveAndEnabled();
        const bool buttonGone = c.button.valid() && !c.button->isActiveAndEnabled();
        if (buttonGone) c.button->setHeld(false);
        return stickGone || buttonGone;
    });
}

}  // namespace kr
