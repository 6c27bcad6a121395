// The end screen's Match report, opened, scrolled and closed as a player
// does it, by pointer and keys, over a whole match of two short halves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Teams.h"
#include "match/Rules.h"
#include "match/Score.h"
#include "match/TieBreak.h"
#include "platform/ScriptedInput.h"
#include "platform/input/Key.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "raid/RaidBook.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchReportPanel.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/MatchReportList.h"
#include "selfplay/Autoplay.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

class MatchReportTest : public MatchFixture {
protected:
    ScriptedInput player{engine};
    std::vector<RaidRecord> raids;  // every raid of the match, as the books handed them over

    void SetUp() override {
        engine.scenes().sceneLoaded.add([this](Scene& s) {
            if (s.index() != kMatchScene) return;
            s.createObject("Scripted Player").addComponent<Autoplay>();
            if (auto* book = s.findComponent<RaidBook>())
                book->raidOver.add([this](const RaidRecord& r) { raids.push_back(r); });
        });
    }

    Rect rectOf(const std::string& name) {
        return object(name.c_str())
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen(), scene().layoutWidth));
    }
    // Pointers are handed in in the default canvas's units, as a front end
    // hands them; the match lays itself out in its own.
    Vector2 handed(Vector2 own) {
        const CanvasSpace given = CanvasSpace::forScreen(engine.screen());
        const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen(), scene().layoutWidth);
        return given.toCanvas(canvas.toPixels(own));
    }
    void tap(const std::string& name) {
        player.tap(handed(rectOf(name).center())).idle(1).runAll();
    }
    std::string textOf(const std::string& name) {
        return object(name.c_str()).getComponent<Text>()->text();
    }
    bool shows(const std::string& name) { return object(name.c_str()).activeInHierarchy(); }
    bool playUntilShown(const char* panel, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            frames(1);
            if (GameObject* p = scene().find(panel); p && p->activeInHierarchy()) return true;
        }
        return false;
    }
    // A whole match, to its end screen.
    void playTheMatch(float halfLength = 10) {
        startFreshMatch(0, halfLength);
        ASSERT_TRUE(playUntilShown(kHalfTimePanel, 120));
        tap(kHalfTimeNextButton);
        ASSERT_TRUE(playUntilShown(kEndScreen, 120));
        frames(2);
    }
    MatchReportList& list() { return *object(kMatchReportList).getComponent<MatchReportList>(); }
    // What row `r` of the list shows: raid, raider, outcome and score.
    std::vector<std::string> row(int r) {
        const std::string name = "Match Report Row " + std::to_string(r);
        if (!shows(name)) return {};
        return {textOf(name + " Raid"), textOf(name + " Raider"), textOf(name + " Outcome"),
                textOf(name + " Score")};
    }
    // Drags the list up by `rows` rows' height (down for fewer than 0).
    void dragRows(float rows) {
        const Rect area = rectOf(kMatchReportList);
        const float by = rows * list().rowHeight;
        const Vector2 from{area.center().x, area.center().y + by / 2};
        player.drag(handed(from), handed({from.x, from.y - by}), 8).idle(1).runAll();
    }
};

// On a phone held upright (its notch and home bar kept clear), as a thumb
// opens and scrolls it.
TEST_F(MatchReportTest, ListsEveryRaidOfBothHalvesAndScrollsByDragWheelAndKeys) {
    engine.screen() = Screen(1170, 2532, 3, {141, 0, 102, 0});
    playTheMatch(60);
    ASSERT_FALSE(shows(kMatchReportPanel));
    tap(kMatchReportButton);
    ASSERT_TRUE(shows(kMatchReportPanel));

    // It fits the safe area, its buttons a thumb's size, its rows tall
    // enough for a line of readable text.
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen(), scene().layoutWidth);
    const auto points = [&](float units) { return units * canvas.scale / 3; };
    const Rect card = rectOf(std::string(kMatchReportPanel) + " Card");
    EXPECT_GE(card.y, canvas.safe.y);
    EXPECT_LE(card.y + card.height, canvas.safe.y + canvas.safe.height);
    for (const char* control : {kMatchReportButton, kMatchReportBack}) {
        const Rect r = rectOf(control);
        EXPECT_GE(points(r.height), ui::kFingerPoints) << control;
        EXPECT_GE(points(r.width), ui::kFingerPoints) << control;
    }
    EXPECT_GE(points(list().rowHeight), 12 + 8) << "a 12-point line and its room";
    ASSERT_GE(raids.size(), 2u);
    ASSERT_TRUE(raids.front().half == 0 && raids.back().half == 1) << "both halves played";

    // Every raid in order: dragged through the list a row at a time, each
    // raid shows once with its number, its raider and the score it left.
    const int shown = static_cast<int>(list().rows.size());
    ASSERT_GT(static_cast<int>(raids.size()), shown) << "more raids than the list shows at once";
    std::vector<std::vector<std::string>> seen;
    for (int r = 0; r < shown; ++r)
        if (!row(r).empty()) seen.push_back(row(r));
    while (static_cast<int>(seen.size()) < static_cast<int>(raids.size())) {
        const int before = list().firstShown();
        dragRows(1);
        ASSERT_EQ(list().firstShown(), before + 1) << "a drag of a row's height moves a row";
        seen.push_back(row(shown - 1));
    }
    ASSERT_EQ(seen.size(), raids.size());
    const Team& a = teamAt(0);
    for (std::size_t i = 0; i < raids.size(); ++i) {
        const RaidRecord& r = raids[i];
        EXPECT_EQ(seen[i][0], std::to_string(i + 1));
        const Team& team = r.raiding == TeamSide::TeamA ? a : teamAt(1);
        EXPECT_EQ(seen[i][1].rfind(team.shortName + " #", 0), 0u) << seen[i][1];
        EXPECT_EQ(seen[i][3], std::to_string(r.score[0]) + " - " + std::to_string(r.score[1]));
        EXPECT_FALSE(seen[i][2].empty());
    }
    const std::string place = textOf("Match Report Place");
    const std::string ofAll = " of " + std::to_string(raids.size());
    EXPECT_EQ(place.substr(place.size() - std::min(place.size(), ofAll.size())), ofAll) << place;

    // Past the last raid the list goes no further; back up by drag and keys.
    const int last = list().firstShown();
    dragRows(3);
    EXPECT_EQ(list().firstShown(), last);
    if (last > 0) {
        dragRows(-1);
        EXPECT_EQ(list().firstShown(), last - 1);
        player.key(Key::Up).idle(1).runAll();
        EXPECT_EQ(list().firstShown(), std::max(0, last - 2));
        player.key(Key::Down).idle(1).runAll();
        EXPECT_EQ(list().firstShown(), std::max(0, last - 2) + 1);
    }

    // The mouse's wheel over the list scrolls it a row a notch, up to the
    // first raid at most; over the rest of the card it does nothing.
    const auto wheel = [&](Vector2 at, int notches) {
        player.wheel(handed(at), notches).idle(1).runAll();
    };
    const Vector2 overList = rectOf(kMatchReportList).center();
    wheel(overList, 100);
    EXPECT_EQ(list().firstShown(), 0);
    wheel(overList, -1);
    EXPECT_EQ(list().firstShown(), 1);
    wheel(rectOf("Match Report Title").center(), -1);
    EXPECT_EQ(list().firstShown(), 1) << "the wheel away from the list";
}

TEST_F(MatchReportTest, BackAndTheBackKeyCloseItToTheEndScreen) {
    playTheMatch();
    tap(kMatchReportButton);
    ASSERT_TRUE(shows(kMatchReportPanel));
    tap(kMatchReportBack);
    EXPECT_FALSE(shows(kMatchReportPanel));
    EXPECT_TRUE(shows(kEndScreen));

    tap(kMatchReportButton);
    EXPECT_EQ(list().firstShown(), 0) << "it opens at the first raid";
    player.key(kBackKey).idle(1).runAll();
    EXPECT_FALSE(shows(kMatchReportPanel));
    EXPECT_TRUE(shows(kEndScreen));
    EXPECT_FALSE(shows(kPausePanel)) << "the back key closed the report, and only that";
}

// A League match level at full time: the report keeps both halves' raids
// across the scenes built for the second half and the tie-break, and lists
// the tie-break's after them, each saying it was one.
TEST_F(MatchReportTest, ListsBothHalvesThenTheTieBreakInOrder) {
    engine.settings().setInt(kRulesKey, static_cast<int>(Rules::League));
    startFreshMatch(0, 10);
    ASSERT_TRUE(playUntilShown(kHalfTimePanel, 120));
    tap(kHalfTimeNextButton);
    // Full time comes level: the first half's stored totals are set, as
    // the second half goes, to make it so.
    constexpr int kLevelAt = 100;
    for (double t = 0; t < 120 && !shows(kTieBreakPanel) && !shows(kEndScreen); t += kFrame) {
        const RaidBook& book = component<RaidBook>();
        engine.settings().setInt("AtotalScore", kLevelAt - book.scoreA->totalScore);
        engine.settings().setInt("BtotalScore", kLevelAt - book.scoreB->totalScore);
        frames(1);
    }
    ASSERT_TRUE(shows(kTieBreakPanel));
    tap(kTieBreakButton);
    ASSERT_TRUE(playUntilShown(kEndScreen, 600));
    frames(2);
    tap(kMatchReportButton);
    ASSERT_TRUE(shows(kMatchReportPanel));

    std::vector<int> halves;
    for (const RaidRecord& r : raids) halves.push_back(r.half);
    ASSERT_TRUE(std::is_sorted(halves.begin(), halves.end()));
    for (int half : {0, 1, kTieBreakHalf})
        ASSERT_NE(std::find(halves.begin(), halves.end(), half), halves.end())
            << "no raid in half " << half;
    ASSERT_EQ(list().log->rows().size(), raids.size());
    for (std::size_t i = 0; i < raids.size(); ++i) {
        list().ScrollTo(static_cast<int>(i));
        frames(1);
        const int at = static_cast<int>(i) - list().firstShown();
        const std::vector<std::string> shown = row(at);
        ASSERT_EQ(shown.size(), 4u) << "raid " << i + 1;
        const RaidRecord& r = raids[i];
        EXPECT_EQ(shown[0], std::to_string(i + 1));
        EXPECT_EQ(shown[3], std::to_string(r.score[0]) + " - " + std::to_string(r.score[1]))
            << "raid " << i + 1;
        EXPECT_EQ(shown[2].rfind("Tie-break: ", 0) == 0, r.half == kTieBreakHalf)
            << "raid " << i + 1 << ": " << shown[2];
    }
}

}  // namespace
}  // namespace kr::test
