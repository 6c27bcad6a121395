#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameEngine.h"
#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/MeshFilter.h"
#include "presentation/CrowdController.h"
#include "presentation/StartCrowd.h"
#include "raid/PlayerController.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/match/behaviours/RaidAftermath.h"
#include "scenes/match/behaviours/RaidCloser.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// The stands of the real match scene: a crowd that sits still until a
// cheer reaches it, the supporters of the side that did something, and
// each team's flags.
class MatchStandsTest : public MatchFixture {
protected:
    void SetUp() override { startFreshMatch(); }
    CrowdController& rest() { return component<CrowdController>(); }
    // The members of one team's supporters (0: team A's, 1: team B's).
    std::vector<GameObject*> supporters(int team) {
        std::vector<GameObject*> members;
        StartCrowd& crowd =
            *object(team == 0 ? "Supporters A" : "Supporters B").getComponent<StartCrowd>();
        for (const Ref<GameObject>& row : crowd.crowdGroup)
            for (Transform* member : row->transform().children())
                members.push_back(&member->gameObject());
        return members;
    }
    const CrowdController::Seat& seatOf(const GameObject* member) {
        for (const CrowdController::Seat& seat : rest().seats)
            if (seat.member.get() == member) return seat;
        throw std::runtime_error("no seat for " + member->name());
    }
    // How many of `members` are cheering: awake, arms up, off their seats
    // or about to leave them.
    int cheering(const std::vector<GameObject*>& members) {
        int n = 0;
        for (GameObject* m : members)
            n += m->getComponent<Animator>()->enabled() &&
                         m->getComponent<MeshFilter>()->mesh() == seatOf(m).cheering
                     ? 1
                     : 0;
        return n;
    }
    // Every member back on its seat, seated, its animator resting.
    void expectAllSeated() {
        for (const CrowdController::Seat& seat : rest().seats) {
            EXPECT_FALSE(seat.member->getComponent<Animator>()->enabled()) << seat.member->name();
            EXPECT_EQ(seat.member->transform().localPosition(), seat.place) << seat.member->name();
            EXPECT_EQ(seat.member->getComponent<MeshFilter>()->mesh(), seat.seated);
        }
    }
    bool flagsShow(const char* block) {
        return object((std::string(block) + " Flags").c_str()).activeInHierarchy();
    }
};

TEST_F(MatchStandsTest, ACrowdSitsStillWithItsAnimatorsRestingUntilACheerReachesIt) {
    ASSERT_GT(supporters(0).size(), 20u);
    ASSERT_GT(supporters(1).size(), 20u);
    EXPECT_EQ(rest().seats.size(), supporters(0).size() + supporters(1).size());
    expectAllSeated();
    seconds(3);
    expectAllSeated();
    EXPECT_EQ(engine.log().errorCount(), 0);
}

// A touch is cheered by the raiding side's supporters, a hold by the
// holding side's; the others stay seated, and everyone lands back on the
// seat they jumped from.
TEST_F(MatchStandsTest, TheRaidersSupportersCheerATouchAndTheHoldersAHold) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        int cheered;  // whose supporters
    };
    auto& player = component<PlayerController>();
    auto& computer = component<TeamBRaiderController>();
    const std::vector<Case> cases = {
        {"the player's touch", [&] { player.playerToched.raise(); }, 0},
        {"the computer's touch", [&] { computer.playerToched.raise(); }, 1},
        {"the player held", [&] { object("Raider").getComponent<RaidCloser>()->caught.raise(); },
         1},
        {"the computer held",
         [&] { object("Computer Raider").getComponent<RaidCloser>()->caught.raise(); }, 0},
    };
    for (const Case& c : cases) {
        c.raise();
        frames(2);
        EXPECT_EQ(cheering(supporters(c.cheered)), static_cast<int>(supporters(c.cheered).size()))
            << c.what;
        EXPECT_EQ(cheering(supporters(1 - c.cheered)), 0) << c.what;
        GameObject& up = *supporters(c.cheered).front();
        seconds(0.3);
        EXPECT_GT(up.transform().localPosition().y, 0.2f) << c.what << ": up off the seat";
        seconds(2);
        expectAllSeated();
        EXPECT_EQ(rest().awake(), 0u) << c.what;
    }
}

TEST_F(MatchStandsTest, ACelebrationRaisesOnlyItsTeamsFlagsAndTheWholeCrowdCheers) {
    PlayerSelection& turns = component<PlayerSelection>();
    for (const char* block : {"Stand Left", "Stand Far A", "Stand Far B", "Stand Right"})
        EXPECT_TRUE(flagsShow(block)) << block;
    struct Case {
        int side;  // Replay's: 0 for team A, 1 for team B
        std::vector<const char*> shown, hidden;
    };
    for (const Case& c : {Case{0, {"Stand Left", "Stand Far A"}, {"Stand Right", "Stand Far B"}},
                          Case{1, {"Stand Right", "Stand Far B"}, {"Stand Left", "Stand Far A"}}}) {
        // A raid home from the point line, celebrated by its raiders.
        RaidRecord raid;
        raid.raiding = c.side == 0 ? TeamSide::TeamA : TeamSide::TeamB;
        raid.line = RaidLine::Point;
        component<RaidAftermath>().RaidOver(raid);
        turns.Replay(c.side);
        turns.PlayVideo();
        frames(3);
        ASSERT_TRUE(turns.celebrationObject->activeInHierarchy());
        for (const char* block : c.shown) EXPECT_TRUE(flagsShow(block)) << c.side << block;
        for (const char* block : c.hidden) EXPECT_FALSE(flagsShow(block)) << c.side << block;
        EXPECT_EQ(cheering(supporters(0)) + cheering(supporters(1)),
                  static_cast<int>(rest().seats.size()));
        turns.SkipReplay();
        frames(1);
        for (const char* block : {"Stand Left", "Stand Far A", "Stand Far B", "Stand Right"})
            EXPECT_TRUE(flagsShow(block)) << "after " << c.side << ": " << block;
        seconds(2);
        expectAllSeated();
    }
}

}  // namespace
}  // namespace kr::test
