#pragma once

// Watches a game played from the menu, frame by frame, for what a player
// would notice going wrong in one match, and writes down each fault once:
//  - every frame, in any scene: no error line in the log, each team's total
//    the sum of its kinds (raid, tackle, all-out) live and stored, and each
//    out tally (the board's, the court's, the line-up's, the benches')
//    between 0 and 7;
//  - the match goes menu, first half, half time, second half, end screen,
//    and no other way: the half-time panel shows once, in the first half,
//    the end screen once, in the second, and the menu comes back only from
//    the end screen;
//  - no point is scored once a half has ended, the second half starts from
//    the first half's scores as stored, and the end screen shows the stored
//    first half plus the live second half, the teams' names and the result;
//  - the half flag is 0 on the end screen and once the game is left, and
//    nothing of the match is left stored.
// The match's checks stop at the end screen's first showing: what the
// buttons there lead to (the menu, the match again, the game's end) is a
// new game, held only to the checks of every frame.

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/Teams.h"
#include "match/PlayerInScore.h"
#include "match/SceneIndex.h"
#include "match/Score.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OutPlayers.h"
#include "raid/RaidSelection.h"
#include "scenes/match/MatchScene.h"

namespace kr::test {

class MatchWatch {
public:
    enum class Stage { Menu, FirstHalf, HalfTime, SecondHalf, End };

    explicit MatchWatch(Engine& engine) : engine_(engine) {
        engine.scenes().sceneLoaded.add([this](Scene& scene) { loaded(scene); });
    }

    Stage stage() const { return stage_; }
    // The teams of the match, as the first half found them stored.
    std::pair<int, int> teams() const { return teams_; }
    const std::vector<std::string>& faults() const { return faults_; }
    // What happened after the end screen: the scenes loaded, or the quit.
    const std::vector<std::string>& afterTheEnd() const { return afterTheEnd_; }
    // Paused: the pause panel, or the question leaving it asks in its place.
    bool pausePanelShows() const { return shows(pausePanel_) || shows(leavePanel_); }

    // The checks of a frame just run (and of the start-up before the first).
    void afterFrame() {
        readLog();
        if (Scene* scene = engine_.scene(); scene && scene->index() == kMatchScene) {
            checkTallies();
            checkKinds();
            followTheMatch();
        }
        checkStoredKinds();
        if (engine_.hasQuit() && stage_ == Stage::End && !quitNoted_) {
            quitNoted_ = true;
            afterTheEnd_.emplace_back("quit");
        }
    }

    // The checks once the game was left (its last steps run).
    void afterLeaving() {
        readLog();
        if (stored("GameHalfIndex") != 0)
            fault("the half flag is " + std::to_string(stored("GameHalfIndex")) +
                  " after leaving the game");
        for (const char* side : {"A", "B"})
            if (storedCounters(side) != Counters{})
                fault(std::string("team ") + side + "'s first half is still stored after leaving");
        if (endShowings_ != 1)
            fault("the end screen showed " + std::to_string(endShowings_) + " times");
        if (halfTimeShowings_ != 1)
            fault("the half-time panel showed " + std::to_string(halfTimeShowings_) + " times");
    }

private:
    using Counters = std::array<int, 4>;  // total, raid, tackle, all-out

    static const char* name(Stage s) {
        constexpr std::array<const char*, 5> names = {"the menu", "the first half", "half time",
                                                      "the second half", "the end screen"};
        return names.at(static_cast<std::size_t>(s));
    }

    void fault(const std::string& what) {
        if (!reported_.insert(what).second) return;
        std::ostringstream line;
        line << what << " (" << name(stage_) << ", " << engine_.time().gameTime()
             << " s of game time)";
        faults_.push_back(line.str());
    }

    int stored(const std::string& key) { return engine_.settings().getInt(key); }
    Counters storedCounters(const std::string& side) {
        return {stored(side + "totalScore"), stored(side + "raid"), stored(side + "tacklePoint"),
                stored(side + "allout")};
    }
    static Counters live(const Score& s) { return {s.totalScore, s.raid, s.tacklePoint, s.allout}; }
    static Counters sum(const Counters& a, const Counters& b) {
        return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
    }
    static std::string text(const Counters& c) {
        return std::to_string(c[0]) + " (raid " + std::to_string(c[1]) + ", tackle " +
               std::to_string(c[2]) + ", all-out " + std::to_string(c[3]) + ")";
    }

    GameObject* object(const char* name) const {
        return engine_.scene() ? engine_.scene()->find(name) : nullptr;
    }
    static bool shows(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

    void loaded(Scene& scene) {
        readLog();  // what the builder wrote
        score_ = {};
        tallies_.clear();
        halfTimePanel_ = endScreen_ = pausePanel_ = leavePanel_ = {};
        endShown_ = halfTimeShown_ = halfOver_ = false;
        if (scene.index() == kMenuScene) {
            if (stage_ == Stage::End)
                afterTheEnd_.emplace_back("menu");
            else if (stage_ != Stage::Menu)
                fault("the menu came back in the middle of the match");
            return;
        }
        if (scene.index() != kMatchScene) return;
        findScores(scene);
        halfTimePanel_ = scene.find(kHalfTimePanel);
        endScreen_ = scene.find(kEndScreen);
        pausePanel_ = scene.find(kPausePanel);
        leavePanel_ = scene.find(kLeaveMatchPanel);
        const int half = stored("GameHalfIndex");
        if (stage_ == Stage::Menu && half == 0) {
            stage_ = Stage::FirstHalf;
            teams_ = {stored("TeamA"), stored("TeamB")};
        } else if (stage_ == Stage::HalfTime && half == 1) {
            stage_ = Stage::SecondHalf;
            for (int t = 0; t < 2; ++t)
                if (storedCounters(kSides[t]) != firstHalf_[t])
                    fault(std::string("team ") + kSides[t] + "'s first half was stored as " +
                          text(storedCounters(kSides[t])) + ", not the " + text(firstHalf_[t]) +
                          " it scored");
        } else if (stage_ == Stage::End) {
            afterTheEnd_.emplace_back("match, half flag " + std::to_string(half));
        } else {
            fault("the match scene loaded with the half flag " + std::to_string(half));
        }
    }

    void findScores(Scene& scene) {
        for (int t = 0; t < 2; ++t)
            if (GameObject* o = scene.find(kScoreObjects[t])) score_[t] = o->getComponent<Score>();
        for (PlayerInScore* p : scene.findComponents<PlayerInScore>())
            tallies_.push_back({p->gameObject().name() + "'s out tally", *p, &p->outPlayerCount});
        for (GamePlayPlayers* p : scene.findComponents<GamePlayPlayers>())
            tallies_.push_back({p->gameObject().name() + "'s players out", *p, &p->outPlayerCount});
        for (RaidSelection* p : scene.findComponents<RaidSelection>())
            tallies_.push_back({p->gameObject().name() + "'s line-up out", *p, &p->outPlayerCount});
        for (OutPlayers* p : scene.findComponents<OutPlayers>())
            tallies_.push_back({p->gameObject().name() + "'s models out", *p, &p->totalOutPlayers});
    }

    void readLog() {
        Log& log = engine_.log();
        for (const Log::Line& line : log.lines())
            if (line.level == LogLevel::Error) fault("error logged: " + line.text);
        log.clear();
    }

    void checkTallies() {
        for (const Tally& t : tallies_)
            if (t.owner && (*t.count < 0 || *t.count > 7))
                fault(t.what + " reached " + std::to_string(*t.count));
    }

    void checkKinds() {
        for (int t = 0; t < 2; ++t)
            if (const Score* s = score_[t].get(); s && !addsUp(live(*s)))
                fault(std::string("team ") + kSides[t] + "'s live score " + text(live(*s)) +
                      " is not the sum of its kinds");
    }
    void checkStoredKinds() {
        for (const char* side : kSides)
            if (!addsUp(storedCounters(side)))
                fault(std::string("team ") + side + "'s stored first half " +
                      text(storedCounters(side)) + " is not the sum of its kinds");
    }
    static bool addsUp(const Counters& c) { return c[0] == c[1] + c[2] + c[3]; }

    // The stage's own checks, and the move to the next stage.
    void followTheMatch() {
        const bool halfTime = shows(halfTimePanel_), end = shows(endScreen_);
        if (halfTime && !halfTimeShown_) ++halfTimeShowings_;
        if (end && !endShown_) ++endShowings_;
        const bool endFirstShown = end && !endShown_ && !endChecked_;
        halfTimeShown_ = halfTime;
        endShown_ = end;
        switch (stage_) {
            case Stage::FirstHalf:
                if (end) fault("the end screen showed in the first half");
                noPointAfterTheWhistle(1);
                if (halfTime) stage_ = Stage::HalfTime;
                break;
            case Stage::HalfTime:
                noPointAfterTheWhistle(1);
                break;
            case Stage::SecondHalf:
                if (halfTime) fault("the half-time panel showed in the second half");
                noPointAfterTheWhistle(0);
                if (endFirstShown) checkTheEndScreen();  // as a player first sees it
                break;
            case Stage::Menu:
            case Stage::End:
                break;
        }
    }

    // A half is over once the half flag moved on to `flagAfter`; from then
    // on its scores stay as they were.
    void noPointAfterTheWhistle(int flagAfter) {
        if (!score_[0] || !score_[1]) return;
        const std::array<Counters, 2> now = {live(*score_[0]), live(*score_[1])};
        if (!halfOver_) {
            halfOver_ = stored("GameHalfIndex") == flagAfter;
            atTheWhistle_ = now;
            if (stage_ == Stage::FirstHalf) firstHalf_ = now;
            return;
        }
        for (int t = 0; t < 2; ++t)
            if (now[t] != atTheWhistle_[t])
                fault(std::string("team ") + kSides[t] + " scored after the half ended: " +
                      text(atTheWhistle_[t]) + " became " + text(now[t]));
    }

    void checkTheEndScreen() {
        endChecked_ = true;
        stage_ = Stage::End;
        if (stored("GameHalfIndex") != 0)
            fault("the half flag is " + std::to_string(stored("GameHalfIndex")) +
                  " on the end screen");
        std::array<int, 2> totals{};
        for (int t = 0; t < 2; ++t) {
            const std::string side = kSides[t];
            const Counters shown = onTheEndScreen(side);
            totals[t] = shown[0];
            const Counters expected = sum(storedCounters(side), live(*score_[t]));
            if (shown != expected)
                fault("the end screen shows team " + side + " " + text(shown) + ", not " +
                      text(expected) + " (stored first half plus live second half)");
            if (storedCounters(side) != firstHalf_[t])
                fault("team " + side + "'s stored first half changed in the second half");
            if (!addsUp(shown))
                fault("the end screen's total for team " + side + " is not the sum of its kinds");
            const std::string team = teamAt(stored(t == 0 ? "TeamA" : "TeamB")).name;
            if (textOf("End " + side + " Name") != team)
                fault("the end screen names team " + side + " " + textOf("End " + side + " Name"));
        }
        const char* result = totals[0] > totals[1]   ? "Won"
                             : totals[0] < totals[1] ? "Lost"
                                                     : "Draw";
        const GameObject* picture = object("Result");
        if (!picture || picture->getComponent<Image>()->sprite().name != result)
            fault(std::string("the end screen does not say ") + result);
    }

    Counters onTheEndScreen(const std::string& side) {
        Counters shown{};
        const std::array<const char*, 4> rows = {"Total", "Raid", "Tackle", "All out"};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string number = textOf("End " + side + " " + rows[i]);
            shown[i] = number.empty() ? -1 : std::stoi(number);
        }
        return shown;
    }
    std::string textOf(const std::string& name) {
        const GameObject* o = object(name.c_str());
        const Text* t = o ? o->getComponent<Text>() : nullptr;
        return t ? t->text() : std::string();
    }

    struct Tally {
        std::string what;
        Ref<Behaviour> owner;
        const int* count;  // the owner's
    };
    static constexpr std::array<const char*, 2> kSides = {"A", "B"};
    static constexpr std::array<const char*, 2> kScoreObjects = {"Team A Score", "Team B Score"};

    Engine& engine_;
    Stage stage_ = Stage::Menu;
    std::pair<int, int> teams_{-1, -1};
    std::vector<std::string> faults_;
    std::set<std::string> reported_;
    std::vector<std::string> afterTheEnd_;
    std::array<Ref<Score>, 2> score_;
    Ref<GameObject> halfTimePanel_, endScreen_, pausePanel_, leavePanel_;
    std::vector<Tally> tallies_;
    std::array<Counters, 2> firstHalf_{};
    std::array<Counters, 2> atTheWhistle_{};
    int halfTimeShowings_ = 0;
    int endShowings_ = 0;
    bool halfTimeShown_ = false;
    bool endShown_ = false;
    bool endChecked_ = false;
    bool halfOver_ = false;
    bool quitNoted_ = false;
};

}  // namespace kr::test
