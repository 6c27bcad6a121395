#include "scenes/match/MatchReplay.h"

#include <string>

#include "platform/replay/ReplayShelf.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchScene.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr Vector2 kButton{240, 52};
constexpr float kBelowCard = 14;  // units between a card's foot and the button

// A quiet button on the dimmed screen under a panel's card, and its line.
MatchParts::Keep keepUnder(Scene& scene, GameObject& panel, const std::string& name) {
    const GameObject* card = scene.find(panel.name() + " Card");
    const float cardHeight = card ? card->getComponent<UiRect>()->sizeDelta.y : 0;
    const float y = cardHeight / 2 + kBelowCard + kButton.y / 2;
    GameObject& button = ui::object(scene, name, &panel, Anchor::Center, {0, y}, kButton);
    ui::panel(button, ui::kBoard, ui::kBoardBottom, kButton.y / 2);
    Text& caption = ui::label(button, kSaveReplayCaption, 22, ui::kGold);
    GameObject& line = ui::object(scene, name + " Line", &panel, Anchor::Center,
                                  {0, y + kButton.y / 2 + 14}, {700, 24});
    Text& said = ui::label(line, "", 16, ui::kSoft);
    button.setActive(scene.services().replays().keeps());
    return {button.addComponent<Button>(), caption, said};
}

}  // namespace

void buildReplayKeeping(Scene& scene, MatchParts& parts) {
    parts.keep.onPause = keepUnder(scene, *parts.flow.pausePanel, kSaveReplayOnPause);
    if (GameObject* end = scene.find(kEndScreen))
        parts.keep.atTheEnd = keepUnder(scene, *end, kSaveReplayAtTheEnd);
}

}  // namespace kr
