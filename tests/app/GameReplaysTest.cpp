// The replays a window or a page keeps: every match recorded as it is
// played, kept from the pause panel or the end screen into a directory or
// the page's storage, listed newest first, and played back as they were.

#include "app/GameReplays.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <variant>

#include "app/GameEngine.h"
#include "app/MatchRecording.h"
#include "app/ReplayStore.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/ReplayRecorder.h"
#include "platform/replay/ReplayFile.h"
#include "platform/store/PageStorage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/match/MatchScene.h"
#include "selfplay/MatchResult.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;
constexpr float kStep = 1.0f / 60.0f;

class GameReplaysTest : public ::testing::Test {
protected:
    fs::path dir;
    Options options;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MatchRecording> recording;
    std::unique_ptr<ReplayStore> store;
    std::unique_ptr<GameReplays> shelf;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-shelf-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        options.autoplay = true;
        options.halfLength = 20;
        engine = makeGameEngine(options, nullptr);
        recording = std::make_unique<MatchRecording>(*engine, options);
        store = replayFilesIn(dir / "replays");
        shelf = std::make_unique<GameReplays>(*recording, *store);
        addAutoplay(*engine, options);
    }
    void TearDown() override {
        engine.reset();
        fs::remove_all(dir);
    }
    void startAMatch(int half = 0) {
        saveSetUp(engine->settings(), 2, 6, 1);
        engine->settings().setInt("Fresh Game", 1);
        engine->settings().setInt("GameHalfIndex", half);
        engine->scenes().loadNow(kMatchScene);
    }
    void steps(int n) {
        for (int i = 0; i < n && !engine->hasQuit(); ++i) engine->frame(kStep);
    }
    // A finger's tap on a control of the match, and the steps it takes.
    void tap(const std::string& name) {
        const Vector2 at = engine->scene()
                               ->find(name)
                               ->getComponent<UiRect>()
                               ->rectIn(CanvasSpace::forScreen(engine->screen()))
                               .center();
        engine->input().pressPointer(1, at);
        engine->input().releasePointer(1, at);
        steps(2);
    }
    bool over() { return engine->scene() && endScreenShows(*engine->scene()); }
    // The result of playing `replay` on an engine of its own, to its end,
    // read as the recording reads a match's (its raids counted).
    static std::string replayed(const Replay& replay) {
        Options play = std::get<Options>(parsePlayArguments(replay.options));
        auto other = makeGameEngine(play, nullptr);
        MatchRecording counted(*other, play);
        addAutoplay(*other, play);
        ReplayPlayback playback(replay);
        playback.begin(*other);
        while (playback.handInNext(*other)) other->frame(kStep);
        return toJson(*counted.result());
    }
};

TEST_F(GameReplaysTest, AMatchKeptAtItsEndIsListedAndPlaysBackToItsResult) {
    startAMatch();
    for (int i = 0; i < 60 * 120 && !over(); ++i) steps(1);
    ASSERT_TRUE(over());
    steps(30);  // the player reads the end screen, then saves
    const ReplayShelf::Keeping keeping = shelf->keep();
    EXPECT_TRUE(keeping.kept) << keeping.line;
    const std::string result = toJson(*recording->result());

    const auto kept = shelf->kept();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].title.find(" - "), std::string::npos) << kept[0].title;
    EXPECT_EQ(kept[0].detail.rfind("You ", 0) == 0 || kept[0].detail.rfind("A draw", 0) == 0, true)
        << kept[0].detail;
    EXPECT_EQ(shelf->play(kept[0].id), "");
    const std::optional<Replay> asked = shelf->takeAsked();
    ASSERT_TRUE(asked);
    EXPECT_FALSE(shelf->takeAsked()) << "taken once";
    EXPECT_EQ(replayed(*asked), result) << "the match as it ended, not the end screen read after";
}

// Kept from the pause panel, the press that kept it is no part of it; the
// match goes on being recorded and is kept again, whole, at its end.
TEST_F(GameReplaysTest, KeptMidMatchItEndsBeforeThePressAndTheMatchGoesOn) {
    startAMatch();
    steps(900);
    engine->input().goToBackground();  // as a press would come: handed in before a step
    std::optional<ReplayShelf::Keeping> keeping;
    engine->inputTaken.add([&](const std::vector<InputEvent>& events) {
        if (!events.empty() && !keeping) keeping = shelf->keep();
    });
    steps(1);
    ASSERT_TRUE(keeping && keeping->kept) << (keeping ? keeping->line : "not kept");
    const Replay paused = std::get<Replay>(decodeReplay(*store->read(store->names()[0])));
    EXPECT_EQ(paused.steps, 900u);
    EXPECT_TRUE(paused.input.empty()) << "the step the press came in is not in it";
    EXPECT_TRUE(recording->matchOn());
}

// Left in its second half through Quit to menu (leaving zeroes the stored
// first half), the match ends as it stood before the step that left:
// played again, it stands the same, first half and all.
TEST_F(GameReplaysTest, AMatchLeftInItsSecondHalfEndsAsItStoodBeforeLeaving) {
    startAMatch();
    for (int i = 0; i < 60 * 60 && engine->settings().getInt("GameHalfIndex") != 1; ++i) steps(1);
    for (int i = 0; i < 60 * 60 && engine->scene()->find("Half Time Panel")->activeSelf(); ++i)
        steps(1);   // the scripted player presses for the second half
    steps(60 * 5);  // into the second half
    ASSERT_EQ(engine->settings().getInt("GameHalfIndex"), 1) << "in the second half";
    ASSERT_GT(engine->settings().getInt("AtotalScore") + engine->settings().getInt("BtotalScore"),
              0)
        << "a first half with points to lose";
    tap(kPauseButton);
    tap(kQuitToMenuButton);
    const std::string before = toJson(*recording->result());
    tap(std::string(kLeaveMatchPanel) + " Yes");
    ASSERT_EQ(engine->scene()->index(), kMenuScene) << "the match was left";
    recording->finish();
    EXPECT_EQ(toJson(*recording->result()), before);
    EXPECT_EQ(replayed(*recording->replay()), before);
}

TEST_F(GameReplaysTest, WhatCannotBePlayedIsListedAndRefusedInOneLine) {
    startAMatch();
    steps(300);
    ASSERT_TRUE(shelf->keep().kept);
    const std::string good = *store->read(store->names()[0]);
    Replay foreign = std::get<Replay>(decodeReplay(good));
    foreign.version = "0.0+old";
    std::string error;
    ASSERT_TRUE(store->write("0-foreign", encodeReplay(foreign), error)) << error;
    ASSERT_TRUE(store->write("0-damaged", good.substr(0, good.size() / 2), error)) << error;
    std::string earlier = good;  // written by a game whose replays had an earlier format
    earlier[4] = 1;
    ASSERT_TRUE(store->write("0-earlier", earlier, error)) << error;

    const auto kept = shelf->kept();
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_NE(kept[1].detail.find("another version"), std::string::npos) << kept[1].detail;
    EXPECT_NE(kept[2].detail.find("another version"), std::string::npos)
        << "an earlier format is not damage: " << kept[2].detail;
    EXPECT_NE(kept[3].detail.find("Damaged"), std::string::npos) << kept[3].detail;
    for (const char* id : {"0-foreign", "0-earlier", "0-damaged", "not-there"}) {
        const std::string line = shelf->play(id);
        EXPECT_FALSE(line.empty()) << id;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    EXPECT_NE(shelf->play("0-foreign").find("made by version 0.0+old"), std::string::npos);
    EXPECT_FALSE(shelf->takeAsked());
}

// A page's storage, as a browser keeps it: values under keys, and a limit.
class FakePage : public PageStorage {
public:
    std::map<std::string, std::string> values;
    bool full = false;
    std::optional<std::string> get(const std::string& key) override {
        const auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool set(const std::string& key, const std::string& value) override {
        if (full) return false;
        values[key] = value;
        return true;
    }
    void remove(const std::string& key) override { values.erase(key); }
    bool copy(const std::string& from, const std::string& to) override {
        const auto it = values.find(from);
        return it != values.end() && set(to, it->second);
    }
};

TEST(PageReplays, KeepsTheNewestAndSaysWhenThePageRefuses) {
    FakePage page;
    auto store = replaysInPage(page);
    std::string error;
    for (int i = 0; i < 33; ++i) {
        const std::string name = "2026-01-01-" + std::to_string(100000 + i);
        ASSERT_TRUE(store->write(name, std::string("bytes\0") + std::to_string(i), error)) << error;
    }
    const auto names = store->names();
    ASSERT_EQ(names.size(), 30u) << "the oldest made way";
    EXPECT_EQ(names.front(), "2026-01-01-100032");
    EXPECT_FALSE(store->read("2026-01-01-100000")) << "and its bytes went with it";
    EXPECT_EQ(*store->read(names.front()), std::string("bytes\0") + "32");

    page.full = true;
    EXPECT_FALSE(store->write("2026-01-02-000000", "more", error));
    EXPECT_NE(error.find("full"), std::string::npos) << error;
    EXPECT_EQ(store->names().size(), 30u);
}

}  // namespace
}  // namespace kr::test
