#pragma once

// Whether every text of a frame reads on what it is drawn over: the colour
// under a few points of its letters, as the painter lays the world and the
// UI's shapes one over another, against the text's own.

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/DrawList.h"

namespace kr::test {

inline bool insideTriangle(const WorldTriangle& t, Vector2 p) {
    auto side = [&](Vector2 a, Vector2 b) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const float d0 = side(t.points[0], t.points[1]), d1 = side(t.points[1], t.points[2]),
                d2 = side(t.points[2], t.points[0]);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

inline bool insideShape(const UiShape& s, Vector2 p) {
    const Rect& r = s.rect;
    if (!r.contains(p)) return false;
    if (s.shape != Image::Shape::Ellipse) return true;
    const float dx = (p.x - r.center().x) / (r.width / 2),
                dy = (p.y - r.center().y) / (r.height / 2);
    return dx * dx + dy * dy <= 1;
}

// The colour showing at canvas point `p` under UI item `before`.
inline Color colourUnder(const DrawList& list, Vector2 p, std::size_t before) {
    Color shown = list.clearColor;
    const Vector2 pixel = list.canvas.toPixels(p);
    for (const WorldItem& item : list.world)
        if (const auto* t = std::get_if<WorldTriangle>(&item); t && insideTriangle(*t, pixel))
            shown = over(t->color, shown);
    for (std::size_t i = 0; i < before && i < list.ui.size(); ++i)
        if (const auto* s = std::get_if<UiShape>(&list.ui[i]); s && insideShape(*s, p)) {
            Color c = s->color;
            if (s->bottomColor)  // the gradient's colour at p
                c = mix(c, *s->bottomColor,
                        std::clamp((p.y - s->rect.y) / s->rect.height, 0.0f, 1.0f));
            shown = over(c, shown);
        }
    return shown;
}

// Where the letters of `t` lie across its line: three points along them,
// the line being as wide as its letters (about 0.6 of the type's size each).
inline std::vector<Vector2> letterPoints(const UiText& t) {
    const float letters =
        static_cast<float>(std::count_if(t.text.begin(), t.text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\n';
        }));
    const float width = std::min(t.rect.width, letters * t.size * 0.6f);
    float left = t.rect.x + (t.rect.width - width) / 2;
    if (t.align == Text::Align::Left) left = t.rect.x;
    if (t.align == Text::Align::Right) left = t.rect.x + t.rect.width - width;
    const float y = t.rect.y + t.rect.height / 2;
    return {{left + width * 0.2f, y}, {left + width * 0.5f, y}, {left + width * 0.8f, y}};
}

// A text of the frame that reads worse than 4.5:1 somewhere along its
// letters, with its contrast there.
struct Unreadable {
    std::string text;
    std::string object;
    float contrast = 0;
    std::string said() const {
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.2f", contrast);
        return "'" + text + "' (" + object + ") " + ratio + ":1";
    }
};

inline std::vector<Unreadable> unreadableTexts(const DrawList& list) {
    std::vector<Unreadable> poor;
    for (std::size_t i = 0; i < list.ui.size(); ++i) {
        const auto* t = std::get_if<UiText>(&list.ui[i]);
        if (!t || t->text.empty() || t->color.a < 0.6f) continue;  // a fade in or out
        float worst = 21;
        for (const Vector2 p : letterPoints(*t)) {
            const Color under = colourUnder(list, p, i);
            worst = std::min(worst, contrast(over(t->color, under), under));
        }
        if (worst < kReadableText) poor.push_back({t->text, t->object, worst});
    }
    return poor;
}

}  // namespace kr::test
