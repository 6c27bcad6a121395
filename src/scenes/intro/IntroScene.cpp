#include "scenes/intro/IntroScene.h"

#include "match/SceneIndex.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "presentation/Logo.h"
#include "presentation/SceneChange.h"
#include "presentation/Setting.h"
#include "scenes/KeyHook.h"
#include "scenes/UiParts.h"
#include "scenes/intro/LogoClip.h"

namespace kr {

namespace {

constexpr Color kNightTop{0.06f, 0.09f, 0.2f, 1};
constexpr Color kNightBottom{0.02f, 0.03f, 0.08f, 1};

}  // namespace

void buildIntroScene(Scene& scene) {
    // The night behind the logo takes every tap: a tap anywhere skips.
    GameObject& skip = scene.createObject(intro::kSkip);
    auto& whole = skip.addComponent<UiRect>();
    whole.stretch();
    whole.underInsets = true;
    Image& night = skip.addComponent<Image>();
    night.setColor(kNightTop);
    night.bottomColor = kNightBottom;
    Button& tap = skip.addComponent<Button>();

    // The logo keeps its 16:9 shape in any window, over the night.
    VideoPlayer& logo =
        ui::video(scene, intro::kLogo, nullptr, ui::Anchor::Center, {0, 0}, {1280, 720});
    logo.clip = logoClip();
    logo.gameObject().addComponent<Logo>().sceneIndex = kMenuScene;

    ui::label(ui::object(scene, intro::kLine, nullptr, ui::Anchor::Bottom, {0, -26}, {700, 28}),
              "Tap to skip", 18, {0.8f, 0.83f, 0.9f, 0.55f});

    auto& change = skip.addComponent<SceneChange>();
    change.changeType = SceneChange::ChangeType::Trigger;
    auto& skipKeys = skip.addComponent<KeyHook>();
    skipKeys.keys = {Key::Space, Key::Enter};
    // The back key leaves the game here at once, rather than skip: there is
    // nothing yet to lose, and the menu would only ask.
    auto& backKey = skip.addComponent<KeyHook>();
    backKey.keys = {kBackKey};
    auto& quit = skip.addComponent<Setting>();

    // Wiring: a tap, Space or Enter goes to the menu at once.
    Ref<SceneChange> toMenu = change;
    tap.onClick.add([toMenu] { toMenu->Change(kMenuScene); });
    skipKeys.onPressed.add([toMenu] { toMenu->Change(kMenuScene); });
    Ref<Setting> leave = quit;
    backKey.onPressed.add([leave] { leave->QuitApp(); });
}

}  // namespace kr
