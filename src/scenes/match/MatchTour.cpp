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

// A band across the whole screen, under a phone's notch and home bar too,
// with its line of text in the safe area.
Text& band(Scene& scene, GameObject& tour, const char* name, bool top, float height,
           const std::string& shown, float size, Color ink) {
    GameObject& o = scene.createObject(name, &tour);
    auto& rect = o.addComponent<UiRect>();
    rect.anchorMin = {0, top ? 0.0f : 1.0f};  // 0 is the top
    rect.anchorMax = {1, top ? 0.0f : 1.0f};
    rect.pivot = {0.5f, top ? 0.0f : 1.0f};
    rect.sizeDelta = {0, height};
    rect.underInsets = true;
    o.addComponent<Image>().setColor(kBand);
    GameObject& line = ui::object(scene, std::string(name) + " Line", &o, ui::Anchor::Center,
                                  {0, 0}, {680, height});
    return ui::label(line, shown, size, ink);
}

}  // namespace

void buildTour(Scene& scene, MatchParts& parts) {
    const MatchTuning& tuning = parts.tuning;
    if (!parts.settings.stadiumTour) return;
    if (scene.services().settings().getInt("GameHalfIndex") != 0) return;  // the second half
    // Over the whole match screen, the pause panel's too: a tap anywhere skips.
    GameObject& tour = scene.createObject("Stadium Tour");
    auto& whole = tour.addComponent<UiRect>();
    whole.stretch();
    whole.underInsets = true;
    whole.sortingOrder = ui::kPanelOrder + 5;
    whole.hidesUiBelow = true;  // the stadium alone, the match's screens under it unseen
    tour.addComponent<Image>().setColor(Color::clear());
    tour.addComponent<Button>();
    band(scene, tour, "Stadium Tour Title", true, 92,
         parts.setUp.teamA->name + "  v  " + parts.setUp.teamB->name, 30, ui::kGold);
    band(scene, tour, "Stadium Tour Skip", false, 64, "Tap to skip", 20, ui::kSoft);
    auto& keys = tour.addComponent<KeyHook>();
    keys.keys = {Key::Space, Key::Enter};

    auto& controller = tour.addComponent<StadiumTourController>();
    controller.camera = parts.camera.controller;
    const Vector3 home = parts.camera.controller->cameraHandler->transform().position();
    for (const Vector3& stop : tuning.tourStops) controller.stops.push_back(home + stop);
    controller.secondsPerStop = tuning.tourSecondsPerStop;
    parts.tour.controller = controller;
    parts.tour.skipKeys = keys;
}

}  // namespace kr
