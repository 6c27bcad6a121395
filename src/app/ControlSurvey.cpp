/*
 * Turns the current scene into a flat list of what can be touched or read, then writes such a list
 * as JSON. Controls come first, in draw order, followed by figures, interface texts and world
 * labels. The first three are measured in canvas units and scaled to pixels on the way out, while
 * labels are taken from the draw list as they stand. Items hold copies of the names, so the list
 * does not depend on the scene afterwards.
 */
#include "app/ControlSurvey.h"

#include <sstream>

#include "platform/Engine.h"
#include "platform/core/Quote.h"
#include "platform/input/TapBounds.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"

namespace kr {

namespace {

// One factor serves both position and size: at scale 2, a 100 by 40 box at (10, 20) becomes 200 by
// 80 at (20, 40).
SurveyedItem inPixels(SurveyedItem::Kind kind, std::string name, const Rect& units,
                      const CanvasSpace& canvas) {
    return {kind,
            std::move(name),
            units.x * canvas.scale,
            units.y * canvas.scale,
            units.width * canvas.scale,
            units.height * canvas.scale};
}

const char* kindName(SurveyedItem::Kind kind) {
    switch (kind) {
        case SurveyedItem::Kind::Button:
            return "button";
        case SurveyedItem::Kind::Stick:
            return "stick";
        case SurveyedItem::Kind::Figure:
            return "figure";
        case SurveyedItem::Kind::Text:
            return "text";
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn when a
    // new kind is not handled.
    return "?";
}

}  // namespace

std::vector<SurveyedItem> surveyControls(const Engine& engine) {
    std::vector<SurveyedItem> items;
    const Scene* scene = engine.scene();
    if (!scene) return items;
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen(), scene->layoutWidth);
    forEachInDrawOrder(*scene, [&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        const Button* button = o.getComponent<Button>();
        const Joystick* stick = o.getComponent<Joystick>();
        // An object gives at most one item here: an enabled button wins over a stick on the same
        // object, and a disabled button still lets the stick count.
        if (button && button->enabled())
            items.push_back(
                inPixels(SurveyedItem::Kind::Button, o.name(), layoutRectOf(o, canvas), canvas));
        else if (stick && stick->enabled())
            items.push_back(
                inPixels(SurveyedItem::Kind::Stick, o.name(), layoutRectOf(o, canvas), canvas));
    });
    // Without a main camera no figure can be placed on the screen, so figures are left out and the
    // texts still follow.
    if (const Camera* camera = findMainCamera(*scene)) {
        for (const TapBounds* bounds : scene->findComponents<TapBounds>()) {
            if (!bounds->isActiveAndEnabled()) continue;
            const Rect area = bounds->screenArea(*camera, canvas);
            if (area.width > 0)
                items.push_back(inPixels(SurveyedItem::Kind::Figure, bounds->gameObject().name(),
                                         area, canvas));
        }
    }
    const DrawList list = buildDrawList(*scene);
    for (const UiItem& item : list.ui) {
        if (const auto* text = std::get_if<UiText>(&item)) {
            SurveyedItem seen = inPixels(SurveyedItem::Kind::Text, text->text, text->rect, canvas);
            // The type's height replaces the box's: size 14 at scale 2 gives 28, however tall the
            // box is. The width stays that of the box.
            seen.height = text->size * canvas.scale;
            items.push_back(seen);
        }
    }
    // Labels skip the canvas scale, and their width is given as 0 because it is not measured here.
    for (const WorldItem& item : list.world) {
        if (const auto* label = std::get_if<WorldLabel>(&item))
            items.push_back({SurveyedItem::Kind::Text, label->text, label->position.x,
                             label->position.y, 0, label->pixelHeight});
    }
    return items;
}

std::string surveyJson(const std::vector<SurveyedItem>& items) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SurveyedItem& s = items[i];
        // The comma goes before each item but the first, so an empty list comes out as [].
        out << (i ? "," : "") << "{\"kind\":\"" << kindName(s.kind)
            << "\",\"name\":" << jsonString(s.name) << ",\"x\":" << s.x << ",\"y\":" << s.y
            << ",\"width\":" << s.width << ",\"height\":" << s.height << '}';
    }
    out << ']';
    return out.str();
}

}  // namespace kr
