#include "scenes/match/MatchReplay.h"

#include <algorithm>
#include <string>

#include "platform/replay/ReplayShelf.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchScene.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr float kBelowCard = 10;   // units between a card's foot and its line
constexpr float kLineHeight = 24;  // one line of 16-unit text

// The line under a panel's card that says how the saving went: on the
// dimmed screen just under the card, or at the screen's foot where the
// card leaves no room below it.
Text& lineUnder(Scene& scene, GameObject& panel, const std::string& name) {
    const GameObject* card = scene.find(panel.name() + " Card");
    const UiRect* rect = card ? card->getComponent<UiRect>() : nullptr;
    const float canvasHeight =
        CanvasSpace::forScreen(scene.services().screen(), scene.layoutWidth).height;
    const float cardFoot =
        rect ? canvasHeight / 2 + rect->anchoredPosition.y + rect->sizeDelta.y / 2 : 0;
    const float y = std::min(cardFoot + kBelowCard, canvasHeight - kLineHeight) + kLineHeight / 2;
    GameObject& line = ui::object(scene, name + " Line", &panel, Anchor::Center,
                                  {0, y - canvasHeight / 2}, {700, kLineHeight});
    return ui::label(line, "", 16, ui::kSoft);
}

// "Save replay" in a panel's grid of buttons, and its line; shown only
// where the run keeps replays.
MatchParts::Keep keepOn(Scene& scene, GameObject& panel, const std::string& name, int column,
                        int row) {
    Button& button = ui::gridButton(scene, panel, name, kSaveReplayCaption, column, row);
    Text& said = lineUnder(scene, panel, name);
    button.gameObject().setActive(scene.services().replays().keeps());
    return {button, *button.gameObject().getComponent<Text>(), said};
}

}  // namespace

void buildReplayKeeping(Scene& scene, MatchParts& parts) {
    // The pause panel's slot beside Quit to menu, free whether or not the
    // vibration's switch stands above it.
    parts.keep.onPause = keepOn(scene, *parts.flow.pausePanel, kSaveReplayOnPause, 1, 0);
    // The end screen's third row, above the ways on, across its middle.
    if (GameObject* end = scene.find(kEndScreen)) {
        parts.keep.atTheEnd = keepOn(scene, *end, kSaveReplayAtTheEnd, 0, 2);
        parts.keep.atTheEnd.button->gameObject().getComponent<UiRect>()->anchoredPosition.x = 0;
    }
}

}  // namespace kr
