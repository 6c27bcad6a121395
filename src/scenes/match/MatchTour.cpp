#include "scenes/match/MatchTour.h"

#include "content/Teams.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/CameraController.h"
#include "presentation/StadiumTourController.h"
#include "scenes/KeyHook.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchScene.h"

namespace kr {

namespace {

constexpr Color kBand{0.02f, 0.03f, 0.07f, 0.82f};
constexpr float kTopBand = 92;     // units down from the screen's top
constexpr float kBottomBand = 64;  // units up from its bottom

// A band across the whole screen, under a phone's notch and home bar too.
void band(Scene& scene, GameObject& backdrop, const char* name, bool top, float height) {
    GameObject& o = scene.createObject(name, &backdrop);
    auto& rect = o.addComponent<UiRect>();
    rect.anchorMin = {0, top ? 0.0f : 1.0f};  // 0 is the top
    rect.anchorMax = {1, top ? 0.0f : 1.0f};
    rect.pivot = {0.5f, top ? 0.0f : 1.0f};
    rect.sizeDelta = {0, height};
    o.addComponent<Image>().setColor(kBand);
}

// A band's line, in the safe area.
void line(Scene& scene, GameObject& tour, const char* name, bool top, float height,
          const std::string& shown, float size, Color ink) {
    GameObject& o = ui::object(scene, name, &tour, top ? ui::Anchor::Top : ui::Anchor::Bottom,
                               {0, 0}, {680, height});
    ui::label(o, shown, size, ink);
}

}  // namespace

void buildTour(Scene& scene, MatchParts& parts) {
    const MatchTuning& tuning = parts.tuning;
    if (!parts.settings.stadiumTour) return;
    if (scene.services().settings().getInt("GameHalfIndex") != 0) return;  // the second half
    // The stadium alone: the bands over it reach under a phone's notch and
    // home bar, and the match's screens under them are not drawn.
    GameObject& backdrop = scene.createObject("Stadium Tour Backdrop");
    auto& behind = backdrop.addComponent<UiRect>();
    behind.stretch();
    behind.underInsets = true;
    behind.sortingOrder = ui::kPanelOrder + 5;
    behind.hidesUiBelow = true;
    band(scene, backdrop, "Stadium Tour Top Band", true, kTopBand);
    band(scene, backdrop, "Stadium Tour Bottom Band", false, kBottomBand);
    // Over it, in the safe area, the whole screen takes a tap: a tap anywhere skips.
    GameObject& tour = scene.createObject("Stadium Tour");
    auto& whole = tour.addComponent<UiRect>();
    whole.stretch();
    whole.sortingOrder = ui::kPanelOrder + 6;
    tour.addComponent<Image>().setColor(Color::clear());
    tour.addComponent<Button>();
    line(scene, tour, "Stadium Tour Title", true, kTopBand,
         parts.setUp.teamA->name + "  v  " + parts.setUp.teamB->name, 30, ui::kGold);
    line(scene, tour, "Stadium Tour Skip", false, kBottomBand, "Tap to skip", 20, ui::kSoft);
    auto& keys = tour.addComponent<KeyHook>();
    keys.keys = {Key::Space, Key::Enter};

    auto& controller = tour.addComponent<StadiumTourController>();
    controller.camera = parts.camera.controller;
    const Vector3 home = parts.camera.controller->cameraHandler->transform().position();
    for (const Vector3& stop : tuning.tourStops) controller.stops.push_back(home + stop);
    controller.secondsPerStop = tuning.tourSecondsPerStop;
    parts.tour.controller = controller;
    parts.tour.skipKeys = keys;
    parts.tour.backdrop = backdrop;
}

}  // namespace kr
