#include "scenes/match/behaviours/FitToScreen.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "scenes/match/MatchLayout.h"

namespace kr {

namespace {

// The element at `at`, in canvas units from the screen's top left; an
// element at the root lays out from the safe area's.
void placeAt(UiRect& rect, const Rect& at, const CanvasSpace& canvas) {
    const Rect parent = rect.parentRectIn(canvas);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {at.x - parent.x, at.y - parent.y};
    rect.sizeDelta = {at.width, at.height};
}

}  // namespace

void FitToScreen::onLateUpdate() {
    const Screen& now = services().screen();
    if (now.width != fitted_.width || now.height != fitted_.height ||
        now.pixelsPerPoint != fitted_.pixelsPerPoint || now.insets != fitted_.insets)
        Fit();
}

void FitToScreen::Fit() {
    fitted_ = services().screen();
    const MatchLayout layout = matchLayout(fitted_, gameObject().scene().layoutWidth);
    placeAt(*raidStick, layout.raidStick, layout.canvas);
    placeAt(*defenceStick, layout.defenceStick, layout.canvas);
    placeAt(*pause, layout.pause, layout.canvas);
    if (auto* face = pause->gameObject().getComponent<Image>())
        face->cornerRadius = layout.pause.width / 2;  // round at any size
    for (const Ref<UiRect>& hint : hints) placeAt(*hint, layout.hint, layout.canvas);
    for (const Ref<UiRect>& title : titles) title->sizeDelta.x = layout.title;
    const float shrink = layout.video / 900;
    celebration->sizeDelta = Vector2{900, 420} * shrink;
    popUp->sizeDelta = Vector2{640, 300} * shrink;

    const CourtView view = courtView(layout, raidMove);
    // On the rig, which rests at the world's origin and moves in for a raid.
    Transform& t = camera->transform();
    t.setLocalPosition(view.rest);
    t.setLocalRotation(view.rotation);
    camera->fieldOfView = view.fieldOfView;
    camera->minAspect = 0;
}

}  // namespace kr
