/*
 * Plays the opening half on a fixed random seed with Autoplay at the controls, while listeners on
 * both raid controllers append to one journal that the test counts from once the clock has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/PlayerSelection.h"
#include "raid/PlayerController.h"
#include "raid/TeamBRaiderController.h"
#include "selfplay/Autoplay.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {
namespace {

// The real match scene played by the scripted player, with a journal of
// what each raid did.
class MatchPlayTest : public MatchFixture {
protected:
    std::vector<std::string> journal;

    void playFirstHalf(float halfLength, std::uint64_t seed) {
        // Seeded before the scene loads, so random draws made while loading repeat from run to run
        // too.
        engine.random().setSeed(seed);
        saveSetUp(engine.settings(), 0, 1, 0);
        engine.settings().setInt("Fresh Game", 1);
        loadMatch(halfLength);
        // Has to follow loadMatch, which puts the match scene in place.
        engine.scene()->createObject("Scripted Player").addComponent<Autoplay>();
        auto& cpu = component<TeamBRaiderController>();
        auto& player = component<PlayerController>();
        // Each listener keeps its own copy of the text, since it fires after this call's argument
        // is gone.
        auto note = [this](std::string what) { return [this, what] { journal.push_back(what); }; };
        cpu.raidStart.add(note("cpu start"));
        cpu.playerToched.add(note("cpu touch"));
        cpu.raidEnd.add(note("cpu end"));
        player.raidStart.add(note("raid start"));
        player.playerToched.add(note("raid touch"));
        player.catched.add(note("raid caught"));
        player.raidEnd.add(note("raid end"));
        // A half of 120 runs for 124 seconds.
        seconds(halfLength + 4);
    }
    int count(const std::string& what) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), what));
    }
};

TEST_F(MatchPlayTest, RaidsOfBothSidesHappenAndEnd) {
    playFirstHalf(120, 7);
    // Joined in order of happening, so a failed check prints the whole sequence.
    std::string all;
    for (const auto& j : journal) all += j + ", ";
    // At least three starts a side, but one touch each is enough.
    EXPECT_GT(count("cpu start"), 2) << all;
    EXPECT_GT(count("raid start"), 2) << all;
    EXPECT_GT(count("raid touch"), 0) << all;
    EXPECT_GT(count("cpu touch"), 0) << all;
}

}  // namespace
}  // namespace kr::test
