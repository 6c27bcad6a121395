/*
 * Keeps one alpha for the shade: darken raises it to cutAlpha at once, onUpdate steps it towards
 * the settle level, and show writes it to the image.
 */
#include "scenes/match/behaviours/Veil.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace kr {

void Veil::Cut() {
    if (live_) darken();  // before its first frame, the scene is still setting itself up
}

void Veil::onEnabled() {
    if (cutOnShow) darken();
    show();
}

void Veil::darken() {
    alpha_ = std::max(alpha_, cutAlpha);
    show();
}

void Veil::onUpdate() {
    live_ = true;
    const float settle = dimmed && dimmed() ? dimAlpha : 0.0f;
    if (alpha_ == settle) return;
    // With the defaults the alpha moves 2 a second; the max and min below stop it exactly at
    // `settle`.
    const float step = clearSeconds > 0 ? cutAlpha / clearSeconds * time().frameTime() : 1.0f;
    alpha_ = alpha_ > settle ? std::max(settle, alpha_ - step) : std::min(settle, alpha_ + step);
    show();
}

void Veil::show() {
    Color c = shade->color();
    c.a = alpha_;
    shade->setColor(c);
    shade->setEnabled(alpha_ > 0);
}

}  // namespace kr
