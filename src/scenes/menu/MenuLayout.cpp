/*
 * Moves the menu's elements between two layouts as the screen turns. One function per group of
 * pages adds names, anchors, offsets and sizes to a shared list; the first Fit finds each name in
 * the scene and stores the rectangle's built values beside its upright ones. After that, Fit does
 * nothing until the screen changes between wide and tall, then writes one of the two sets back.
 * Elements must exist under these names before the first Fit, because the lookup happens once.
 */
#include "scenes/menu/MenuLayout.h"

#include "content/RuleNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/Quote.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "scenes/menu/MenuScene.h"

namespace kr {

namespace menu {

namespace {

using Anchor = UiRect::Anchor;

// The squad page's roster upright: two columns of entries under the title.
constexpr Vector2 kEntry{344, 80};
constexpr float kEntryGap = 16;
constexpr float kFirstEntryTop = 300;  // from the page's top
constexpr float kEntryRow = 92;
constexpr float kControl = 68;  // as the wide page's add and remove controls
// Its bar: the count, then the seven slots, then Done under them.
constexpr Vector2 kBar{696, 330};
constexpr Vector2 kSlot{84, 100};
// Slots are 84 wide, so this step leaves 8 between them, and seven take 6 * 92 + 84 = 636 of the
// bar's 696.
constexpr float kSlotStep = 92;

// The names are those menu::page gives its title and line. It builds them 760 and 900 units wide,
// more than the upright layout's 720, so here both narrow to 680.
void pageHeading(std::vector<UprightPlacement>& out, const std::string& page) {
    // Under the row of the back button and the corner's controls.
    out.push_back({page + " Title", Anchor::Top, {0, 110}, {680, 56}});
    out.push_back({page + " Line", Anchor::Top, {0, 170}, {680, 64}});
}

// Offsets from the centre grow downward: with cardY at 160 the heading is centred on -5 and the
// card runs from 35 to 285, above the difficulty heading at 318.
void picker(std::vector<UprightPlacement>& out, const std::string& side, float cardY) {
    const std::string name = "Team " + side;
    constexpr float kArrowX = 222;  // the wide page's, from the card's middle
    out.push_back({name + " Heading", Anchor::Center, {0, cardY - 165}, {340, 34}});
    out.push_back({name + " Card", Anchor::Center, {0, cardY}, {340, 250}});
    for (const char* arrow : {" Previous", " Next"}) {
        // Each suffix starts with a space, so the letter that tells Previous from Next is at index
        // 1.
        const float x = arrow[1] == 'P' ? -kArrowX : kArrowX;
        out.push_back({name + arrow, Anchor::Center, {x, cardY}, {76, 76}});
        out.push_back({name + arrow + " Glow", Anchor::Center, {x, cardY}, {108, 108}});
    }
}

void teamsPage(std::vector<UprightPlacement>& out) {
    pageHeading(out, kTeamsPage);
    picker(out, "A", -330);
    out.push_back({"Teams Versus", Anchor::Center, {0, -150}, {92, 92}});
    picker(out, "B", 160);
    // Upright, each choice's heading above its buttons, the rules under the difficulty.
    out.push_back({"Difficulty Heading", Anchor::Center, {0, 318}, {400, 34}});
    constexpr float kDifficultyY = 368;
    out.push_back({"Difficulty Easy", Anchor::Center, {-164, kDifficultyY}, {150, 52}});
    out.push_back({"Difficulty Normal", Anchor::Center, {0, kDifficultyY}, {150, 52}});
    out.push_back({"Difficulty Hard", Anchor::Center, {164, kDifficultyY}, {150, 52}});
    out.push_back({"Rules Heading", Anchor::Center, {0, 424}, {400, 34}});
    constexpr float kRulesY = 474;
    out.push_back({"Rules Classic", Anchor::Center, {-82, kRulesY}, {150, 52}});
    out.push_back({"Rules League", Anchor::Center, {82, kRulesY}, {150, 52}});
}

void squadPage(std::vector<UprightPlacement>& out) {
    pageHeading(out, kSquadPage);
    for (int i = 0; i < kRosterEntries; ++i) {
        const std::string id = std::to_string(i);
        // Entries fill row by row: entry 5 falls in column 1 of row 2, so x is 0.5 * 360 = 180 and
        // y is 300 + 2 * 92 = 484.
        const int column = i % 2, row = i / 2;
        const float x = (static_cast<float>(column) - 0.5f) * (kEntry.x + kEntryGap);
        const float y = kFirstEntryTop + static_cast<float>(row) * kEntryRow;
        out.push_back({"Entry " + id, Anchor::Top, {x, y}, kEntry});
        out.push_back(
            {"Entry Card " + id, Anchor::Left, {0, 0}, {kEntry.x - kControl - 12, kEntry.y}});
    }
    out.push_back({"Squad Bar", Anchor::Bottom, {0, -18}, kBar});
    for (int i = 0; i < rules::kSquad; ++i)
        out.push_back({"Socket " + std::to_string(i),
                       Anchor::TopLeft,
                       {26 + static_cast<float>(i) * kSlotStep, 56},
                       kSlot});
    // Undone and Done take the same rectangle, so a change to one has to be made to the other to
    // keep them on one spot.
    out.push_back({kSquadUndone, Anchor::Bottom, {0, -20}, {400, 92}});
    out.push_back({kSquadDone, Anchor::Bottom, {0, -20}, {400, 92}});
}

void tossPage(std::vector<UprightPlacement>& out) {
    pageHeading(out, kTossPage);
    out.push_back({"Toss Play Line", Anchor::Top, {0, 170}, {680, 64}});
    for (const auto& [side, x] : {std::pair{"A", -170.0f}, std::pair{"B", 170.0f}}) {
        const std::string name = std::string("Toss Team ") + side;
        out.push_back({name + " Logo", Anchor::Center, {x, -300}, {100, 100}});
        out.push_back({name + " Name", Anchor::Center, {x, -225}, {320, 44}});
    }
    out.push_back({"Toss Versus", Anchor::Center, {0, -300}, {120, 60}});
    // The calls either side of the coin, clear of the screen's edges.
    out.push_back({kCallHeads, Anchor::Center, {-230, 30}, {190, 80}});
    // Half of 190 added to 230 ends each call 325 from the middle, 35 short of the layout's edge
    // at 360.
    out.push_back({kCallTails, Anchor::Center, {230, 30}, {190, 80}});
}

void otherPages(std::vector<UprightPlacement>& out) {
    pageHeading(out, kHowToPlayPage);
    constexpr float kClipWidth = 688;
    constexpr Vector2 kClip{kClipWidth, kClipWidth / 2.5f};
    out.push_back({"How To Play Card", Anchor::Center, {0, -4}, kClip + Vector2{16, 16}});
    out.push_back({kHowToPlayVideo, Anchor::Center, {0, 0}, kClip});
    // Lower under the card: the clip's words, at the least type, run over
    // its foot on a screen this narrow.
    out.push_back({kHowToPlayPrevious, Anchor::Bottom, {-170, 150}, {260, 72}});
    out.push_back({kHowToPlayNext, Anchor::Bottom, {170, 150}, {260, 72}});
    out.push_back({kStartVideo, Anchor::Center, {0, 0}, {720, 405}});
    out.push_back({"Start Video Line", Anchor::Bottom, {0, -130}, {680, 64}});
}

}  // namespace

std::vector<UprightPlacement> uprightPlacements() {
    std::vector<UprightPlacement> out;
    teamsPage(out);
    squadPage(out);
    tossPage(out);
    otherPages(out);
    return out;
}

}  // namespace menu

void FitMenuToScreen::onLateUpdate() {
    Fit();
}

void FitMenuToScreen::Fit() {
    Scene& scene = gameObject().scene();
    const Screen& screen = services().screen();
    // A square screen counts as wide. tall_ starts at -1, which matches neither answer, so the
    // first call always lays out.
    const int tall = screen.height > screen.width ? 1 : 0;
    if (tall == tall_) return;
    tall_ = tall;
    // The built values are read once, before any rectangle is moved. Read again after an upright
    // layout, they would be the upright values, and the way back to the wide menu would be lost. A
    // name that isn't found is logged and left out for good.
    if (!prepared_) {
        prepared_ = true;
        for (menu::UprightPlacement& p : menu::uprightPlacements()) {
            GameObject* o = scene.find(p.name);
            UiRect* rect = o ? o->getComponent<UiRect>() : nullptr;
            if (!rect) {
                log().warning("the menu has no element " + quote(p.name) + " to lay out upright");
                continue;
            }
            kept_.push_back({*rect,
                             {rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition,
                              rect->sizeDelta},
                             std::move(p)});
        }
    }
    scene.layoutWidth = tall ? menu::kUprightLayout : menu::kWideLayout;
    for (Kept& k : kept_) {
        UiRect* rect = k.rect.get();
        // An element may have gone since the first layout; the others are still placed.
        if (!rect) continue;
        if (tall) {
            rect->place(k.upright.anchor, k.upright.offset, k.upright.size);
            continue;
        }
        // The five raw values go back as they were read, since a built rectangle, such as a
        // stretched one, need not fit the anchor, offset and size form. Moves made since the first
        // layout are overwritten.
        rect->anchorMin = k.wide.anchorMin;
        rect->anchorMax = k.wide.anchorMax;
        rect->pivot = k.wide.pivot;
        rect->anchoredPosition = k.wide.anchoredPosition;
        rect->sizeDelta = k.wide.sizeDelta;
    }
}

}  // namespace kr
