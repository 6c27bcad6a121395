/*
 * Settles which UI object lies over which, and from that which one gets the pointer. uiHitTest
 * runs the same walk as drawing and keeps the last object that takes the point, so the pointer
 * goes to what is drawn on top. A root's sortingOrder ranks its whole tree.
 */
#include "platform/ui/UiTree.h"

#include <limits>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiRect.h"

namespace kr {

namespace {
// Stopping at an inactive or destroyed object leaves out everything below it too.
void visitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    if (!object.activeSelf() || object.destroyed()) return;
    visit(object);
    // Held by value, so the loop's iterators stay valid when a visit changes the list of children.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) visitTree(child->gameObject(), visit);
}
}  // namespace

void forEachInDrawOrder(const Scene& scene, const std::function<void(GameObject&)>& visit) {
    const auto& objects = scene.objects();
    const std::size_t count = objects.size();
    auto orderOf = [](const GameObject& root) {
        const auto* rect = root.getComponent<UiRect>();
        return rect ? rect->sortingOrder : 0;
    };
    // Order by order, then by making: each order met is one pass over the
    // roots. Scenes have a couple of orders (0 and the panels'), so this
    // sorts nothing and makes no list.
    int order = std::numeric_limits<int>::min();
    // Roots of orders 0, 5, 0: the first pass visits none and finds 0, the second visits both
    // zeros and finds 5, the third visits the 5 and returns.
    while (true) {
        int next = std::numeric_limits<int>::max();
        bool any = false;
        for (std::size_t i = 0; i < count; ++i) {
            GameObject& root = *objects[i];
            if (root.transform().parent()) continue;
            const int own = orderOf(root);
            if (own == order) visitTree(root, visit);
            // With `<=`, a root whose order is the largest int still sets `any` and gets its pass.
            if (own > order && own <= next) {
                next = own;
                any = true;
            }
        }
        if (!any) return;
        order = next;
    }
}

bool takesPointerAt(const GameObject& object, const CanvasSpace& canvas, Vector2 point) {
    const Rect rect = layoutRectOf(object, canvas);
    if (!rect.contains(point)) return false;
    // An enabled joystick answers for the whole object: outside its circle, a button or image on
    // the same object is not asked.
    if (const auto* stick = object.getComponent<Joystick>(); stick && stick->enabled())
        return stick->inside(rect, point);
    if (const auto* button = object.getComponent<Button>(); button && button->enabled())
        return true;
    const auto* image = object.getComponent<Image>();
    return image && image->enabled() && image->raycastTarget;
}

GameObject* uiHitTest(const Scene& scene, const CanvasSpace& canvas, Vector2 point) {
    GameObject* top = nullptr;
    forEachInDrawOrder(scene, [&](GameObject& object) {
        if (takesPointerAt(object, canvas, point)) top = &object;
    });
    return top;
}

}  // namespace kr
