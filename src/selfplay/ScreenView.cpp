/*
 * Finds scene objects by name and turns their places into the canvas units pointers use. The
 * lookups by name share one private check, so a missing or hidden object gives an empty result.
 * World points pass through the main camera's viewport, while UI rectangles go from the scene's
 * own canvas to pixels and on to the pointer canvas. The court lookup runs the camera path
 * backwards, from a pointer to the ground.
 */
#include "selfplay/ScreenView.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace kr {

GameObject* ScreenView::shown(const std::string& name) const {
    GameObject* o = scene_.find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

bool ScreenView::shows(const std::string& name) const {
    return shown(name) != nullptr;
}

std::optional<Vector2> ScreenView::onScreen(Vector3 world) const {
    const Camera* camera = findMainCamera(scene_);
    if (!camera) return std::nullopt;
    const Vector3 v = camera->worldToViewportPoint(world);
    if (v.z <= 0) return std::nullopt;  // behind the eye
    return CanvasSpace::forScreen(scene_.services().screen()).fromViewport({v.x, v.y});
}

std::optional<Vector2> ScreenView::figure(const std::string& name) const {
    const GameObject* o = shown(name);
    if (!o) return std::nullopt;
    const auto* body = o->getComponent<SkinnedMeshRenderer>();
    // An active object may still have its mesh switched off, and then nothing is drawn; a figure
    // without a skinned mesh passes.
    if (body && !body->enabled()) return std::nullopt;
    return onScreen(o->transform().position());
}

// Pointers come in the screen's own canvas; a scene laid out for another
// width places its controls in its own.
std::optional<Vector2> ScreenView::control(const std::string& name) const {
    const GameObject* o = shown(name);
    const Button* button = o ? o->getComponent<Button>() : nullptr;
    if (!button || !button->clickable()) return std::nullopt;
    const Screen& screen = scene_.services().screen();
    const CanvasSpace own = CanvasSpace::forScreen(screen, scene_.layoutWidth);
    const Vector2 middle = o->getComponent<UiRect>()->rectIn(own).center();
    return CanvasSpace::forScreen(screen).toCanvas(own.toPixels(middle));
}

std::optional<ScreenView::Area> ScreenView::area(const std::string& name) const {
    const GameObject* o = shown(name);
    const UiRect* rect = o ? o->getComponent<UiRect>() : nullptr;
    if (!rect) return std::nullopt;
    const Screen& screen = scene_.services().screen();
    const CanvasSpace own = CanvasSpace::forScreen(screen, scene_.layoutWidth);
    const CanvasSpace given = CanvasSpace::forScreen(screen);
    const Rect r = rect->rectIn(own);
    // The radius is half the shorter side, converted as if it were a point's x: a 200 by 120
    // rectangle gives 60 in its own canvas, then takes the same two steps as the centre.
    return Area{given.toCanvas(own.toPixels(r.center())),
                given.toCanvas(own.toPixels({std::min(r.width, r.height) / 2, 0})).x};
}

std::optional<ScreenView::Paint> ScreenView::paint(const std::string& name) const {
    const GameObject* o = shown(name);
    const Renderer* r = o ? o->getComponent<Renderer>() : nullptr;
    const Material* drawn = r && r->enabled() ? r->drawnMaterial(0) : nullptr;
    if (!drawn) return std::nullopt;
    return Paint{drawn->color, o->transform().localScale().x};
}

std::optional<Vector3> ScreenView::court(Vector2 point) const {
    const Camera* camera = findMainCamera(scene_);
    if (!camera) return std::nullopt;
    const Ray ray = camera->viewportPointToRay(
        CanvasSpace::forScreen(scene_.services().screen()).toViewport(point));
    // A nearly level ray is refused too, which keeps the division below away from zero.
    if (ray.direction.y >= -1e-4f) return std::nullopt;  // above the horizon
    // Solves for height 0, the mat: an eye at height 6 with a direction y of -0.5 gives t = 12.
    const float t = -ray.origin.y / ray.direction.y;
    return ray.origin + ray.direction * t;
}

}  // namespace kr
