/*
 * Builds the page that plays the start video, with its line of text and Skip, and gives the player
 * and the page to a StartVideoController on an object outside the page. No click is joined to Skip
 * here; the caller gets the button back.
 */
#include "scenes/menu/StartVideoPage.h"

#include "platform/media/VideoPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "presentation/StartVideoController.h"
#include "scenes/KeyHook.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/MenuUi.h"
#include "scenes/menu/StartVideoClip.h"

namespace kr {

StartVideoPage buildStartVideoPage(Scene& scene) {
    GameObject& root = scene.createObject(menu::kStartVideoPage);
    root.addComponent<UiRect>().stretch();
    // The video keeps its 16:9 shape in any window.
    VideoPlayer& video =
        ui::video(scene, menu::kStartVideo, &root, ui::Anchor::Center, {0, 0}, {1280, 720});
    video.clip = startVideoClip();
    ui::label(ui::object(scene, "Start Video Line", &root, ui::Anchor::Bottom, {0, -20}, {700, 28}),
              "Watch a raid, or tap Skip to choose the teams", 18, ui::kSoft);
    Button& control =
        menu::quietButton(scene, menu::kStartVideoSkip, &root, ui::Anchor::BottomRight, {-30, -26},
                          {190, 64}, "Skip  \u25B6\u25B6");
    GameObject& skip = control.gameObject();
    // Space and Enter skip it too; the back key still quits, as it does
    // everywhere in the menu.
    auto& keys = skip.addComponent<KeyHook>();
    keys.keys = {Key::Space, Key::Enter};
    Ref<Button> press = control;
    // The keys press the button itself, so a key and a tap run the same handlers.
    keys.onPressed.add([press] { press->click(); });

    auto& controller =
        scene.createObject("Start Video Controller").addComponent<StartVideoController>();
    controller.videoPlayer = video;
    // The whole page, not just the video, so the line and Skip belong to it too.
    controller.currentElement = {root};
    return {root, controller, control};
}

}  // namespace kr
