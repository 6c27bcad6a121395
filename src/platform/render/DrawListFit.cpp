/*
 * Moves a draw list from the screen it was made for onto another, in place. World points are in
 * pixels and take the fit's scale and offset directly. UI items take them through the canvas scale
 * and a shift of their rectangles.
 */
#include "platform/render/DrawListFit.h"

#include <algorithm>
#include <variant>

namespace kr {

PictureFit PictureFit::of(const Screen& picture, const Screen& screen) {
    const float pw = static_cast<float>(std::max(picture.width, 1));
    const float ph = static_cast<float>(std::max(picture.height, 1));
    const float sw = static_cast<float>(screen.width);
    const float sh = static_cast<float>(screen.height);
    // The smaller ratio keeps the whole picture visible: 1280x720 on 1000x1000 gives 0.78125,
    // leaving 218.75 pixels above and below.
    const float scale = std::min(sw / pw, sh / ph);
    return {scale, {(sw - pw * scale) / 2, (sh - ph * scale) / 2}};
}

void fitToScreen(DrawList& list, const Screen& screen) {
    if (list.screen == screen) return;
    const PictureFit fit = PictureFit::of(list.screen, screen);
    auto place = [&](Vector2 p) { return p * fit.scale + fit.offset; };
    for (WorldItem& item : list.world) {
        if (auto* t = std::get_if<WorldTriangle>(&item)) {
            for (Vector2& p : t->points) p = place(p);
        } else if (auto* l = std::get_if<WorldLabel>(&item)) {
            l->position = place(l->position);
            l->pixelHeight *= fit.scale;
        }
    }
    // The UI is in canvas units: the canvas grows with the fit, and the
    // offset is that many of its units.
    list.canvas.scale *= fit.scale;
    // Divides by the scale already multiplied by the fit: an offset of 100 pixels at a new scale
    // of 2 shifts by 50 units.
    const Vector2 shift = fit.offset / list.canvas.scale;
    for (UiItem& item : list.ui)
        std::visit(
            [&](auto& i) {
                i.rect.x += shift.x;
                i.rect.y += shift.y;
            },
            item);
    // Comes last because the fit is computed from the old screen; a repeated call then returns
    // early.
    list.screen = screen;
}

}  // namespace kr
