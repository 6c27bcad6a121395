/*
 * Plays a growing, fading flash when isTouched turns true. age_ carries it across frames, from 0
 * at the touch to -1 once it is over.
 */
#include "scenes/match/behaviours/TouchFlash.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"
#include "platform/time/Time.h"
#include "raid/Identy.h"

namespace kr {

void TouchFlash::onBegin() {
    paint_ = requireComponent<Renderer>(*flash);
}

void TouchFlash::onLateUpdate() {
    // Checked against the last frame's flag, so a touch that stays set flashes once.
    if (identy->isTouched && !touched_) age_ = 0;
    touched_ = identy->isTouched;
    if (age_ < 0) return;
    // With the defaults, 0.2 s in gives t 0.5: scale 1.8 at half the alpha.
    const float t = age_ / seconds;
    if (t >= 1) {
        age_ = -1;
        flash->setActive(false);
        return;
    }
    flash->setActive(true);
    const float scale = 1 + growth * t;
    flash->transform().setLocalScale({scale, 1, scale});
    paint_->material(0).color = withAlpha(color, color.a * (1 - t));
    age_ += time().deltaTime();
}

void TouchFlash::onDisabled() {
    flash->setActive(false);
    touched_ = false;
    age_ = -1;
}

}  // namespace kr
