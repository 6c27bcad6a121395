/*
 * Builds the replays page under its own root, and on the teams page the control that opens it,
 * then hands the parts to a ReplayList, which fills and pages them. The rows are made once with
 * empty texts, and the list uses the same few for whichever replays are on show. Clicks are not
 * joined up here: the opener and the close control go back to the caller in ReplaysPage, and the
 * list holds the paging buttons.
 */
#include "scenes/menu/ReplaysPage.h"

#include <string>

#include "platform/replay/ReplayShelf.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/ReplayList.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr int kRows = 5;
constexpr Vector2 kRow{680, 76};  // units: the width of a phone held upright, less a margin
constexpr float kFirstRow = 140;  // the first row's top, from the page's top
constexpr float kRowGap = 10;
constexpr Vector2 kWatch{170, 54};

ReplayList::Row row(Scene& scene, GameObject& page, int i) {
    const std::string name = menu::kReplayRowPrefix + std::to_string(i);
    // Row tops are 76 + 10 = 86 apart, so row 4, the last, starts at 140 + 4 * 86 = 484 and ends
    // at 560.
    const float y = kFirstRow + static_cast<float>(i) * (kRow.y + kRowGap);  // its top
    GameObject& card = ui::object(scene, name, &page, Anchor::Top, {0, y}, kRow);
    ui::panel(card, ui::kBoard, ui::kBoardBottom, 18);
    // 680 - 170 - 60 = 450: texts that start 24 in end at 474, 20 short of the Watch button, whose
    // left side is at 680 - 16 - 170 = 494.
    constexpr float kText = kRow.x - kWatch.x - 60;
    // An anchor at the card's side places the element's own side there.
    Text& title =
        ui::label(ui::object(scene, name + " Title", &card, Anchor::Left, {24, -14}, {kText, 30}),
                  "", 22, Color::white(), Text::Align::Left);
    Text& detail =
        ui::label(ui::object(scene, name + " Detail", &card, Anchor::Left, {24, 16}, {kText, 24}),
                  "", 17, ui::kSoft, Text::Align::Left);
    ui::button(scene, menu::kReplayWatchPrefix + std::to_string(i), &card, Anchor::Right, {-16, 0},
               kWatch, "\u25B6 Watch");
    return {card, title, detail};
}

}  // namespace

ReplaysPage buildReplaysPage(Scene& scene, GameObject& teamsPage) {
    GameObject& opener =
        ui::object(scene, menu::kReplays, &teamsPage, Anchor::TopLeft, {24, 20}, {200, 60});
    opener.getComponent<UiRect>()->minimumPoints = ui::kFingerPoints;  // a finger's, on a phone
    ui::panel(opener, menu::kNavy, ui::darker(menu::kNavy, 0.75f), 30);
    ui::label(opener, "Replays", 22);
    // Asked once, while building; nothing here turns the opener on or off later.
    opener.setActive(scene.services().replays().keeps());

    menu::Page page = menu::page(scene, menu::kReplaysPage, "Your replays",
                                 "Matches you saved, newest first", false);
    Button& close = menu::backButton(scene, page.root, menu::kReplaysClose, "\u25C0 Teams");
    auto& list = scene.createObject("Replay List", &page.root).addComponent<ReplayList>();
    // Pushed in order, so that rows[i] is the row whose Watch button has the name ending in i.
    for (int i = 0; i < kRows; ++i) list.rows.push_back(row(scene, page.root, i));
    list.empty = ui::label(
        ui::object(scene, "Replays None", &page.root, Anchor::Center, {0, -20}, {680, 80}),
        "No replays yet: save one from the pause panel or the end of a match", 22, ui::kSoft);
    const float pagerY = -40;
    list.previous = menu::roundButton(scene, menu::kReplaysPrevious, &page.root, Anchor::Bottom,
                                      {-120, pagerY}, 64, "\u25C0");
    list.next = menu::roundButton(scene, menu::kReplaysNext, &page.root, Anchor::Bottom,
                                  {120, pagerY}, 64, "\u25B6");
    list.pages = ui::label(
        ui::object(scene, "Replays Pages", &page.root, Anchor::Bottom, {0, pagerY}, {140, 40}), "",
        22);
    list.notice = ui::label(
        ui::object(scene, "Replays Notice", &page.root, Anchor::Bottom, {0, -92}, {680, 28}), "",
        18, ui::kGold);
    return {page, list, opener.addComponent<Button>(), close};
}

}  // namespace kr
