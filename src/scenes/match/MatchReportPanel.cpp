/*
 * Builds a card listing the match's raids over the end screen, with a button on that screen to
 * open it and one on the card to close it. The build sizes the card to the safe area, makes as
 * many row objects as fit, and hands their text cells, the raid log, the teams and the squads to
 * one list component. It needs the end screen, the replay button and the turns' book in place
 * first. Wiring comes afterwards and works from the references the build leaves in parts.report.
 */
#include "scenes/match/MatchReportPanel.h"

#include <algorithm>
#include <string>

#include "match/GetPlayerPrefData.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/MatchReportList.h"
#include "scenes/match/behaviours/RaidLog.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr float kCardWidth = 680;
constexpr float kMargin = 8;       // the least between the card and the safe area's edge
constexpr float kHeaderTop = 112;  // the columns' names, from the card's top
constexpr float kListTop = 144;    // the first row
constexpr float kPlaceLine = 30;   // "Raids 1-8 of 23" above the button
constexpr int kMostRows = 10;

// Each column's centre from the card's and its width: raid, raider,
// outcome, score.
struct Column {
    float x;
    float width;
    Text::Align align;
};
// Side by side the columns leave small gaps: the raider's runs from -255 to 35 and the outcome's
// from 40 to 230, so widening one means moving its neighbour.
constexpr Column kColumns[] = {{-290, 60, Text::Align::Center},
                               {-110, 290, Text::Align::Left},
                               {135, 190, Text::Align::Left},
                               {285, 90, Text::Align::Center}};

// A row's height: a thumb's half at least, so a drag takes a row at a
// time at a thumb's pace and a line of text has room on any screen.
float rowHeight(const Scene& scene) {
    // A finger of 70 units gives rows of 42; one of 50 would give 30, so the floor of 36 holds.
    return std::max(36.0f, ui::fingerUnits(scene) * 0.6f);
}

Text& cell(Scene& scene, const std::string& name, GameObject& row, const Column& c, float size,
           Color color) {
    return ui::label(ui::object(scene, name, &row, Anchor::Center, {c.x, 0}, {c.width, size + 10}),
                     "", size, color, c.align);
}

// Sets rows to the number that fit, which the caller must use for the list so that it matches the
// card's height. With a safe height of 600, rows of 36 and 150 kept below the list, the room is
// 600 - 16 - 144 - 150 = 290: eight rows, and a card 582 high.
GameObject& reportCard(Scene& scene, int& rows) {
    const CanvasSpace canvas = CanvasSpace::forScreen(scene.services().screen(), scene.layoutWidth);
    const float below = kPlaceLine + ui::gridRowTop(scene, 1);
    const float room = canvas.safe.height - 2 * kMargin - kListTop - below;
    rows = std::clamp(static_cast<int>(room / rowHeight(scene)), 3, kMostRows);
    const float height = kListTop + static_cast<float>(rows) * rowHeight(scene) + below;
    // Panels are placed from the canvas's middle, so this is how far the safe area's middle lies
    // from it: on a canvas of 1280 with a safe area from 60 to 1240, 10 units down.
    const float centre = canvas.safe.y + canvas.safe.height / 2 - canvas.height / 2;
    GameObject& panel = ui::dimmedPanel(scene, kMatchReportPanel, "Match report", nullptr,
                                        {kCardWidth, height}, {0, centre});
    if (GameObject* title = scene.find(std::string(kMatchReportPanel) + " Title"))
        title->getComponent<UiRect>()->place(Anchor::Top, {0, 50}, {480, 56});
    return panel;
}

}  // namespace

void buildMatchReport(Scene& scene, MatchParts& parts) {
    GameObject* end = scene.find(kEndScreen);
    // With no end screen, parts.report.open stays unset, which wireMatchReport takes as nothing to
    // wire.
    if (!end) return;
    // Beside Save replay on the end screen's third row, or across its
    // middle where the run keeps no replays.
    Button& open = ui::gridButton(scene, *end, kMatchReportButton, "Match report", 1, 2);
    // Save replay was left in the middle of the row, so when it shows it moves to the mirror of
    // this button's place.
    if (!parts.keep.atTheEnd.button || !parts.keep.atTheEnd.button->gameObject().activeSelf())
        open.gameObject().getComponent<UiRect>()->anchoredPosition.x = 0;
    else
        parts.keep.atTheEnd.button->gameObject().getComponent<UiRect>()->anchoredPosition.x =
            -open.gameObject().getComponent<UiRect>()->anchoredPosition.x;
    parts.report.open = open;

    int shown = 0;
    GameObject& panel = reportCard(scene, shown);
    GameObject& card = *scene.find(std::string(kMatchReportPanel) + " Card");
    // Opaque: the end screen's card stands under it.
    if (auto* image = card.getComponent<Image>()) {
        Color top = ui::kBoard, bottom = ui::kBoardBottom;
        top.a = bottom.a = 1;
        image->setColor(top);
        image->bottomColor = bottom;
    }
    parts.report.panel = panel;
    const char* names[] = {"Raid", "Raider", "Outcome", "Score"};
    GameObject& header = ui::object(scene, "Match Report Header", &card, Anchor::Top,
                                    {0, kHeaderTop}, {kCardWidth, 28});
    for (int c = 0; c < 4; ++c)
        cell(scene, std::string("Match Report ") + names[c], header, kColumns[c], 16, ui::kGold)
            .setText(names[c]);

    const float height = rowHeight(scene);
    // Anchored at the top, each object's offset is where its top stands.
    GameObject& area = ui::object(scene, kMatchReportList, &card, Anchor::Top, {0, kListTop},
                                  {kCardWidth, height * static_cast<float>(shown)});
    auto& list = area.addComponent<MatchReportList>();
    list.area = area;
    list.rowHeight = height;
    for (int r = 0; r < shown; ++r) {
        const std::string name = "Match Report Row " + std::to_string(r);
        GameObject& row =
            ui::object(scene, name, &area, Anchor::Top, {0, height * static_cast<float>(r)},
                       {kCardWidth - 24, height});
        if (r % 2 == 0)
            ui::panel(row, ui::darker(ui::kBoard, 0.7f), ui::darker(ui::kBoard, 0.7f), 8);
        // The cells go in the order of kColumns, so each stands under its own heading.
        list.rows.push_back({row, cell(scene, name + " Raid", row, kColumns[0], 18, ui::kSoft),
                             cell(scene, name + " Raider", row, kColumns[1], 18, Color::white()),
                             cell(scene, name + " Outcome", row, kColumns[2], 18, Color::white()),
                             cell(scene, name + " Score", row, kColumns[3], 18, ui::kGold)});
    }
    // With ten rows of 36 the line starts at 508 and ends at 532, inside the 30 units kPlaceLine
    // keeps for it.
    const float placeY = kListTop + height * static_cast<float>(shown) + 4;
    list.place = ui::label(
        ui::object(scene, "Match Report Place", &card, Anchor::Top, {0, placeY}, {480, 24}), "", 16,
        ui::kSoft);

    auto& log = scene.createObject("Raid Log").addComponent<RaidLog>();
    log.book = parts.turns.book;
    list.log = log;
    list.teams = {parts.setUp.teamA, parts.setUp.teamB};
    // Index 0 is team A and 1 team B, the same order as list.teams.
    if (parts.setUp.prefs) {
        list.squads[0] = squadOf(TeamSide::TeamA, *parts.setUp.prefs).playerIndex;
        list.squads[1] = squadOf(TeamSide::TeamB, *parts.setUp.prefs).playerIndex;
    }
    parts.report.list = list;
    Button& back = ui::gridButton(scene, panel, kMatchReportBack, "Back", 0, 0);
    back.gameObject().getComponent<UiRect>()->anchoredPosition.x = 0;
    parts.report.close = back;
}

void wireMatchReport(MatchParts& parts) {
    if (!parts.report.open) return;
    // The callbacks hold their own reference to the panel, since parts is a local of the scene's
    // builder and is gone when a button is clicked.
    Ref<GameObject> panel = parts.report.panel;
    parts.report.open->onClick.add([panel] { panel->setActive(true); });
    parts.report.close->onClick.add([panel] { panel->setActive(false); });
}

}  // namespace kr
