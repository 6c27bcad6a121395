#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/Teams.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "selfplay/Autoplay.h"
#include "selfplay/MenuAutoplay.h"
#include "setup/SelectTeam.h"
#include "tests/soak/MatchWatch.h"
#include "tests/soak/Monkey.h"

namespace kr::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kShortHalf = 30;       // seconds of game time: many matches in little time
constexpr float kLongHalf = 90;        // long enough for a team to go all out
constexpr int kAfterTheEnd = 240;      // frames the monkey goes on at the end screen
constexpr int kLongPause = 150;        // frames of pause before the test presses Resume
constexpr int kStandingStill = 600;    // frames without game time, unpaused: a frozen game
constexpr int kFrameLimit = 60 * 900;  // fifteen minutes of frames: a match that never ends
constexpr int kTestFinger = 9;         // not one of the monkey's

struct Pairing {
    int seed;
    int teamA;        // the player's
    int teamB;        // the computer's
    bool longHalves;  // long halves and an eager player, so that teams go all out
};

// Every ordered pair of teams, one seed each: every team plays on both
// sides. Every seventh has long halves: each team plays one of those on
// each side.
std::vector<Pairing> everyPairing() {
    std::vector<Pairing> pairings;
    const int teams = teamCount();
    for (int a = 0; a < teams; ++a)
        for (int k = 1; k < teams; ++k) {
            const int seed = static_cast<int>(pairings.size()) + 1;
            pairings.push_back({seed, a, (a + k) % teams, seed % (teams - 1) == 1});
        }
    return pairings;
}

void PrintTo(const Pairing& p, std::ostream* os) {
    *os << "seed " << p.seed << ", team " << p.teamA << " against " << p.teamB
        << (p.longHalves ? ", long halves" : "");
}

EngineOptions seeded(int seed) {
    EngineOptions options;
    options.seed = static_cast<std::uint64_t>(seed);
    options.echoLog = false;
    return options;
}

// A whole match from the menu, headless: the scripted players pick the
// pairing's teams, a squad and the toss and play both halves, while the
// monkey taps, drags and presses keys at random moments; the watch notes
// what a player would see go wrong.
class MonkeySoakTest : public ::testing::TestWithParam<Pairing> {
protected:
    Engine engine{seeded(GetParam().seed)};
    MatchWatch watch{engine};
    Monkey monkey{engine, 0x6d6f6e6bULL + static_cast<std::uint64_t>(GetParam().seed)};
    int paused_ = 0;
    int still_ = 0;
    double lastGameTime_ = -1;

    void start() {
        registerGameScenes(engine.scenes(),
                           MatchSettings{GetParam().longHalves ? kLongHalf : kShortHalf});
        engine.scenes().sceneLoaded.add([this](Scene& scene) {
            if (scene.index() == kMenuScene)
                scene.createObject("Menu Player")
                    .addComponent<MenuAutoplay>(GetParam().teamA, GetParam().teamB);
            if (scene.index() == kMatchScene)
                scene.createObject("Scripted Player").addComponent<Autoplay>().tuning =
                    playerTuning();
        });
        engine.scenes().loadNow(kMenuScene);
        watch.afterFrame();
    }

    // In the long matches the player goes on at once and for two defenders
    // every raid, back in time: outs come quickly on both sides.
    AutoplayTuning playerTuning() const {
        AutoplayTuning t;
        if (!GetParam().longHalves) return t;
        t.thinkSeconds = 0.2f;
        t.noTargetPercent = 0;
        t.oneTargetPercent = 0;
        t.lingerPercent = 0;
        return t;
    }

    // One frame with the monkey's doings; false once the game stands still.
    bool frame() {
        monkey.beforeFrame();
        keepToThePairing();
        resumeALongPause();
        engine.frame(kFrame);
        watch.afterFrame();
        const double now = engine.time().gameTime();
        still_ = now == lastGameTime_ && !watch.pausePanelShows() ? still_ + 1 : 0;
        lastGameTime_ = now;
        return still_ < kStandingStill;
    }

    // A pause the monkey does not end itself ends with a finger on Resume,
    // after one on Stay when the panel asks about leaving.
    void resumeALongPause() {
        paused_ = watch.pausePanelShows() ? paused_ + 1 : 0;
        if (paused_ < kLongPause) return;
        const std::string stay = std::string(kLeaveMatchPanel) + " No";
        if (engine.scene()->find(stay.c_str())->activeInHierarchy())
            tapOn(stay.c_str());
        else
            tapOn(kResumeButton);
        paused_ = 0;
    }

    // The monkey may step a picker and go on to the squad before the menu's
    // player sets it right: a finger on back then, so that every pairing is
    // played as planned.
    void keepToThePairing() {
        Scene* menu = engine.scene();
        if (!menu || menu->index() != kMenuScene) return;
        const auto team = [menu](const char* picker) {
            return menu->find(picker)->getComponent<SelectTeam>()->finalTeamIndex;
        };
        if (team(menu::kTeamAPicker) == GetParam().teamA &&
            team(menu::kTeamBPicker) == GetParam().teamB)
            return;
        if (menu->find(menu::kSquadPage)->activeInHierarchy()) tapOn(menu::kSquadBack);
        if (menu->find(menu::kTossPage)->activeInHierarchy()) tapOn(menu::kTossBack);
    }

    void tapOn(const char* control) {
        const Vector2 at = engine.scene()
                               ->find(control)
                               ->getComponent<UiRect>()
                               ->rectIn(CanvasSpace::forScreen(engine.screen()))
                               .center();
        engine.input().pressPointer(kTestFinger, at);
        engine.input().releasePointer(kTestFinger, at);
    }

    // Leaves the game as a player does, unless the monkey already quit it.
    void leave() {
        monkey.letGo();
        if (!engine.hasQuit()) {
            engine.quit();
            engine.frame(kFrame);
        }
        watch.afterLeaving();
    }

    // The faults, and where the end screen's controls led.
    std::string report() const {
        std::string all;
        for (const std::string& f : watch.faults()) all += "\n  " + f;
        all += "\n  after the end screen:";
        for (const std::string& step : watch.afterTheEnd()) all += " " + step;
        return all;
    }
};

TEST_P(MonkeySoakTest, AMatchFromTheMenuToTheEndScreenStaysWhole) {
    start();
    int frames = 0, afterTheEnd = 0;
    bool moving = true;
    for (; frames < kFrameLimit && !engine.hasQuit() && afterTheEnd < kAfterTheEnd; ++frames) {
        if (!(moving = frame())) break;
        if (watch.stage() == MatchWatch::Stage::End) ++afterTheEnd;
    }
    EXPECT_TRUE(moving) << "the game stood still for " << kStandingStill
                        << " frames without a pause";
    EXPECT_EQ(watch.stage(), MatchWatch::Stage::End)
        << "the match never reached its end screen in " << frames << " frames";
    EXPECT_EQ(watch.teams(), (std::pair{GetParam().teamA, GetParam().teamB}))
        << "the menu handed over other teams";
    leave();
    EXPECT_TRUE(watch.faults().empty()) << report();
}

std::string pairingName(const ::testing::TestParamInfo<Pairing>& info) {
    const Pairing& p = info.param;
    return "Seed" + std::to_string(p.seed) + "Team" + std::to_string(p.teamA) + "Against" +
           std::to_string(p.teamB) + (p.longHalves ? "Long" : "");
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, MonkeySoakTest, ::testing::ValuesIn(everyPairing()),
                         pairingName);

}  // namespace
}  // namespace kr::test
