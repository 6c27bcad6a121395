/*
 * Builds both teams' rosters through the fixture and checks that the court, raid-selection, bench
 * and standing sets agree on who is in and who is out. Players leave either by count, which takes
 * the lowest slots still in, or by named slots, and each set is told separately. Other tests
 * follow the choice of a raider, by a tap for team A or a random draw for team B, into the profile
 * card and the stored index. The last two cover the line marker, which plays once until re-armed,
 * and the name labels and raider marks.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "raid/AutoOff.h"
#include "raid/RaiderIdenty.h"
#include "raid/TeamLable.h"
#include "tests/raid/RosterFixture.h"

namespace kr::test {
namespace {

// Gives the texture name of the first drawn material, or a bracketed text when the renderer or
// material is missing, so a failed comparison says which one it was instead of following a null
// pointer.
std::string shirtOf(const GameObject& dressed) {
    const Renderer* r = dressed.getComponent<Renderer>();
    return r ? r->drawnMaterial(0) ? r->drawnMaterial(0)->mainTexture : "(no material)"
             : "(no renderer)";
}

using RosterTest = RosterFixture;

TEST_F(RosterTest, EverySetIsNumberedAndDressedFromTheStoredSquads) {
    buildRosters();
    const std::string shirtA = teamAt(kTeamA).jerseyTexture();
    const std::string shirtB = teamAt(kTeamB).jerseyTexture();
    for (int i = 0; i < 7; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_EQ(a.courtPlayers[slot]->getComponent<Identy>()->index, kSquadA[slot]);
        EXPECT_EQ(b.models[slot]->getComponent<RaidSelectionPlayer>()->index, i);
        // On court players and selection models the renderer sits on the first child; bench and
        // standing models carry it themselves.
        EXPECT_EQ(shirtOf(a.courtPlayers[slot]->transform().child(0)->gameObject()), shirtA);
        EXPECT_EQ(shirtOf(a.models[slot]->transform().child(0)->gameObject()), shirtA);
        EXPECT_EQ(shirtOf(*b.benchModels[slot]), shirtB);
        EXPECT_EQ(shirtOf(*b.standingModels[slot]), shirtB);
    }
    EXPECT_FALSE(a.selection->profileObject->activeSelf()) << "team A's card starts hidden";
}

TEST_F(RosterTest, OutsTakeTheNextSlotsOnEverySetWhoeverWasTouched) {
    buildRosters();
    // The raider touched the fifth and sixth defenders; slots 0 and 1 go out.
    b.selection->OutPlayer(2);
    b.court->OutPlayer(2);
    b.bench->OutSidePlayer(2);
    b.standing->OutSidePlayer(2);
    // One character a slot, slot 0 first. The bench reads the other way round from the court,
    // since its models appear as players go out.
    EXPECT_EQ(pattern(b.courtPlayers), "0011111");
    EXPECT_EQ(outPattern(b.models), "xxooooo");
    EXPECT_EQ(pattern(b.models), "1111111") << "raid-selection models stay visible";
    EXPECT_EQ(b.models[0]->getComponent<Animator>()->controller(), outLook);
    EXPECT_NE(b.models[2]->getComponent<Animator>()->controller(), outLook);
    EXPECT_EQ(pattern(b.benchModels), "1100000");
    EXPECT_EQ(pattern(b.standingModels), "0011111");

    // Counting goes on from those already out, so one more takes slot 2. A count of 0 takes
    // nobody, and the selection set stays at two out.
    b.court->OutPlayer(1);
    b.selection->OutPlayer(0);
    EXPECT_EQ(pattern(b.courtPlayers), "0001111");
    EXPECT_EQ(outPattern(b.models), "xxooooo");
}

// Who goes out is who the raid touched or held: each set takes out those
// slots. A slot named that is out already (or none, -1) gives way to the
// first still in, so every set counts as many out as it was asked for.
TEST_F(RosterTest, ThePlayersNamedGoOutOnEverySetWhateverTheirSlots) {
    buildRosters();
    // Each set keeps its own count, so all four must get the same list or they would stop
    // matching.
    auto putOut = [&](std::vector<int> slots) {
        b.selection->PutOut(slots);
        b.court->PutOut(slots);
        b.bench->PutOut(slots);
        b.standing->PutOut(slots);
    };
    putOut({4, 5});
    EXPECT_EQ(pattern(b.courtPlayers), "1111001");
    EXPECT_EQ(outPattern(b.models), "ooooxxo");
    EXPECT_EQ(b.models[4]->getComponent<Animator>()->controller(), outLook);
    EXPECT_EQ(pattern(b.benchModels), "0000110");
    EXPECT_EQ(pattern(b.standingModels), "1111001");

    // Slot 5 is out already and -1 names nobody, so slots 0 and 1 go instead: 1111001 becomes
    // 0011001.
    putOut({5, -1});
    EXPECT_EQ(pattern(b.courtPlayers), "0011001");
    EXPECT_EQ(outPattern(b.models), "xxooxxo");
    EXPECT_EQ(pattern(b.benchModels), "1100110");
    for (int count : {b.court->outPlayerCount, b.selection->outPlayerCount,
                      b.bench->totalOutPlayers, b.standing->totalOutPlayers})
        EXPECT_EQ(count, 4);

    b.court->OutPlayer(1);
    EXPECT_EQ(pattern(b.courtPlayers), "0001001") << "counting takes the first still in";
}

TEST_F(RosterTest, TheCourtSaysWhoWasTouchedAndWhereEachSquadPlayerStands) {
    buildRosters();
    // Marked 5 first, then 2, yet the answer is {2, 5}: the list goes by slot, not by time of
    // touch.
    a.courtPlayers[5]->getComponent<Identy>()->isTouched = true;
    a.courtPlayers[2]->getComponent<Identy>()->isTouched = true;
    EXPECT_EQ(a.court->touchedSlots(), (std::vector<int>{2, 5}));
    EXPECT_EQ(a.court->slotOf(kSquadA[3]), 3);
    EXPECT_EQ(a.court->slotOf(99), -1) << "not in the squad";
}

TEST_F(RosterTest, TappingAModelPicksItShowsItsCardAndStoresIt) {
    buildRosters();
    int taps = 0;
    a.models[4]->getComponent<RaidSelectionPlayer>()->onTap.add([&] { ++taps; });
    a.models[4]->getComponent<RaidSelectionPlayer>()->onTapped();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(stored("TeamARaiderIndex"), kSquadA[4]);
    GameObject& card = *a.selection->profileObject;
    EXPECT_TRUE(card.activeSelf());
    EXPECT_EQ(card.transform().position(), Vector3(4, 2.5f, -9));
    EXPECT_EQ(a.selection->profile->sprite().name, teamAt(kTeamA).profileSprite(kSquadA[4]));

    a.models[1]->getComponent<RaidSelectionPlayer>()->onTapped();
    EXPECT_EQ(stored("TeamARaiderIndex"), kSquadA[1]);
    EXPECT_EQ(a.selection->profile->sprite().name, teamAt(kTeamA).profileSprite(kSquadA[1]));
}

TEST_F(RosterTest, ACaughtRaiderTakesSlotZeroAndTheTappedModelStaysSelectable) {
    buildRosters();
    a.models[4]->getComponent<RaidSelectionPlayer>()->onTapped();
    // Goes by count, so slot 0 is out although slot 4 was the one picked.
    a.selection->OutPlayer(1);
    EXPECT_EQ(outPattern(a.models), "xoooooo");
    a.models[4]->getComponent<RaidSelectionPlayer>()->onTapped();
    EXPECT_EQ(stored("TeamARaiderIndex"), kSquadA[4]);
}

TEST_F(RosterTest, TappingAnOutModelDoesNothing) {
    buildRosters();
    a.models[2]->getComponent<RaidSelectionPlayer>()->onTapped();
    // The tap above showed the card. It is hidden by hand so that the check below can tell a
    // refused tap from a card left over.
    a.selection->profileObject->setActive(false);
    a.selection->OutPlayer(1);
    int taps = 0;
    auto& out = *a.models[0]->getComponent<RaidSelectionPlayer>();
    out.onTap.add([&] { ++taps; });
    out.onTapped();
    out.ShowMyProfile();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(a.selection->profileObject->activeSelf());
    EXPECT_EQ(stored("TeamARaiderIndex"), kSquadA[2]);
}

TEST_F(RosterTest, ComputerRaiderIsDrawnUniformlyFromThoseNotOut) {
    buildRosters();
    b.selection->OutPlayer(3);
    std::map<int, int> picks;
    for (int draw = 0; draw < 4000; ++draw) {
        opposite->SetRaider();
        // Team B's squad is 0 ... 6 in order, so a model's index is its slot.
        ++picks[opposite->raider->getComponent<RaidSelectionPlayer>()->index];
        // Puts the chosen model back from the raid spot before the next draw.
        opposite->ResetPosition();
    }
    // Checked before the loop, because picks[slot] would add a missing key. 4000 draws over 4
    // slots average 1000 each with a standard deviation of about 27, so 100 either side leaves
    // ample room for chance.
    EXPECT_EQ(picks.size(), 4u);
    for (int slot = 3; slot < 7; ++slot) {
        EXPECT_GT(picks[slot], 900) << slot;
        EXPECT_LT(picks[slot], 1100) << slot;
    }
}

TEST_F(RosterTest, ChosenRaiderMovesToItsSpotAndItsIndexIsStoredATenthLater) {
    buildRosters();
    // Fixes the next draw at 2, which is slot 2 while nobody is out.
    engine.random().queueInt(2);
    opposite->SetRaider();
    GameObject& chosen = *b.models[2];
    EXPECT_EQ(chosen.transform().position(), Vector3(0, 0, 4));
    EXPECT_EQ(b.selection->profile->sprite().name, teamAt(kTeamB).profileSprite(2));
    EXPECT_EQ(stored("TeamBRaiderIndex"), 0) << "not at once";
    // The delay runs on game time, so at scale 0 a whole second goes by without storing anything.
    engine.time().setTimeScale(0);
    seconds(1);
    EXPECT_EQ(stored("TeamBRaiderIndex"), 0) << "a pause holds the store";
    engine.time().setTimeScale(1);
    seconds(0.1);
    EXPECT_EQ(stored("TeamBRaiderIndex"), 2);
    opposite->ResetPosition();
    EXPECT_EQ(chosen.transform().position(), Vector3(2, 0, -9));
}

TEST_F(RosterTest, NoComputerRaiderLeftChoosesNobody) {
    buildRosters();
    b.selection->OutPlayer(7);
    opposite->SetRaider();
    // Longer than the tenth of a second a store waits, so one started here would have run by now.
    seconds(0.5);
    EXPECT_FALSE(opposite->raider);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

TEST_F(RosterTest, LineMarkerPlaysOncePerRaidItIsShownIn) {
    buildRosters();
    GameObject& marker = engine.scene()->createObject("Point Marker");
    // Hidden while its components are added, so that the first showing is the setActive(true)
    // below.
    marker.setActive(false);
    Animator& anim = marker.addComponent<Animator>(standingController("Idle"));
    AutoOff& autoOff = marker.addComponent<AutoOff>();
    marker.setActive(true);
    EXPECT_TRUE(anim.isTriggerSet("start"));
    // Cleared by hand, or the trigger left from the first showing would hide whether the second
    // one set it again.
    anim.resetTrigger("start");
    marker.setActive(false);
    marker.setActive(true);
    EXPECT_FALSE(anim.isTriggerSet("start")) << "shown twice in one raid plays once";
    marker.setActive(false);
    autoOff.lineTouched = false;  // the raid's end re-arms it
    marker.setActive(true);
    EXPECT_TRUE(anim.isTriggerSet("start"));
}

TEST_F(RosterTest, TeamNamesAndRaiderMarksComeFromTheSetUp) {
    buildRosters();
    engine.settings().setInt("TeamARaiderIndex", 6);
    engine.settings().setInt("TeamBRaiderIndex", 3);
    Scene& s = *engine.scene();
    auto& labels = s.createObject("Labels").addComponent<TeamLable>();
    labels.playerData = *prefs;
    for (const Team& t : teams()) labels.teamNames.push_back(Sprite{t.nameSprite()});
    labels.teamA = {s.createObject("A Name").addComponent<Image>()};
    labels.teamB = {s.createObject("B Name").addComponent<Image>(),
                    s.createObject("B Spare").addComponent<Image>()};
    GameObject& raiderA = s.createObject("Raider A");
    // Starts hidden, so its mark takes the stored 6 when shown further down, while team B's,
    // already active, has its 3 after one frame.
    raiderA.setActive(false);
    auto& markA = raiderA.addComponent<TeamARaiderIdenty>();
    auto& markB = s.createObject("Raider B").addComponent<TeamBRaiderIdenty>();
    frames(1);
    EXPECT_EQ(labels.teamA[0]->sprite().name, teamAt(kTeamA).nameSprite());
    EXPECT_EQ(labels.teamB[0]->sprite().name, teamAt(kTeamB).nameSprite());
    // Only the first image in the list is given the name; the spare stays empty.
    EXPECT_TRUE(labels.teamB[1]->sprite().empty());
    EXPECT_EQ(markB.index, 3);
    raiderA.setActive(true);
    EXPECT_EQ(markA.index, 6);
    engine.settings().setInt("TeamARaiderIndex", 1);
    raiderA.setActive(false);
    raiderA.setActive(true);
    EXPECT_EQ(markA.index, 1) << "refreshed each time it is shown";
}

}  // namespace
}  // namespace kr::test
