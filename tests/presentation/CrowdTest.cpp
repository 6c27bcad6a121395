/*
 * Checks three crowd components: which animators they set cheering, and which team's supporters
 * they show or hide. A cheer is the trigger "Cel" set on a member's animator, and `cheering`
 * collects the names of the objects that have it. The next frame takes the trigger, so tests read
 * it straight after the call. Components are added to a loaded scene, and their lists are filled
 * in before the method under test is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "presentation/CrowdController.h"
#include "presentation/GamePlayCrowd.h"
#include "presentation/StartCrowd.h"
#include "tests/presentation/StandsFixture.h"

namespace kr::test {
namespace {

class CrowdTest : public StandsTest {
protected:
    // An object made with `animated` false has no animator, and the crowds must pass over it
    // without an error.
    GameObject& member(const std::string& name, GameObject* parent, bool animated = true) {
        GameObject& o = scene().createObject(name, parent);
        if (animated) animate(o);
        return o;
    }
    // Names of the objects whose animator has "Cel" set.
    std::set<std::string> cheering() const {
        // Being a set, this merges equal names, so the objects a test wants to count need
        // different ones. Comparing whole sets also catches someone who should not cheer.
        std::set<std::string> names;
        for (const auto& o : engine.scene()->objects())
            if (const Animator* a = o->getComponent<Animator>(); a && a->isTriggerSet("Cel"))
                names.insert(o->name());
        return names;
    }
};

// Two blocks of stands: rows under blocks, members under rows. Every level
// has an animator, so only the walk decides who cheers.
struct CheerCase {
    const char* name;
    // Adds the component under test itself, so both kinds of crowd can be run on the same stands.
    std::function<void(Scene&, const std::vector<Ref<GameObject>>& blocks)> cheer;
    std::set<std::string> cheering;
};

class CrowdCheerTest : public CrowdTest, public ::testing::WithParamInterface<CheerCase> {};

TEST_P(CrowdCheerTest, CheersOnlyTheLevelItWalksToAndSkipsMembersWithoutAnAnimator) {
    load();
    GameObject& north = member("North", nullptr);
    GameObject& row1 = member("Row 1", &north);
    member("Fan 1", &row1);
    member("Fan 2", &row1);
    member("Cardboard", &row1, false);
    member("Row 2", &north);  // a row with nobody in it
    GameObject& south = member("South", nullptr);
    member("Empty Row", &south, false);
    // The frame runs before the cheer and none runs after it, because the animators would take the
    // trigger before `cheering` could see it.
    frames(1);

    GetParam().cheer(scene(), {north, south});
    EXPECT_EQ(cheering(), GetParam().cheering);
    // The cardboard figure and the empty row have no animator, and passing over them must not
    // count as an error.
    EXPECT_EQ(engine.log().errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdCheerTest,
    ::testing::Values(CheerCase{"StandsCheerTheirRowsMembers",
                                [](Scene& s, const auto& blocks) {
                                    // This walk goes two levels down: from North to Row 1, then to
                                    // Fan 1 and Fan 2. The rows themselves do not cheer although
                                    // they have animators.
                                    auto& crowd =
                                        s.createObject("Stands").addComponent<CrowdController>();
                                    crowd.crowdGroup = blocks;
                                    crowd.CrowdCelbration();
                                },
                                {"Fan 1", "Fan 2"}},
                      CheerCase{"AStartCrowdCheersTheGroupsChildren",
                                [](Scene& s, const auto& blocks) {
                                    // This walk goes one level down, so North's two rows cheer and
                                    // the fans below them do not. South's only row has no animator
                                    // and adds nobody.
                                    auto& crowd =
                                        s.createObject("Start Crowd").addComponent<StartCrowd>();
                                    crowd.crowdGroup = blocks;
                                    crowd.CrowdCelbration();
                                },
                                {"Row 1", "Row 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrowdTest, StandsWhoseRowsAreEmptyCheerNobody) {
    load();
    GameObject& block = member("Block", nullptr);
    // The row has an animator but no children. It must not cheer in place of the members it lacks.
    member("Row", &block);
    auto& crowd = scene().createObject("Stands").addComponent<CrowdController>();
    crowd.crowdGroup = {block};
    crowd.CrowdCelbration();
    EXPECT_TRUE(cheering().empty());
}

// Supporters of A only, of B only, and a banner that both lists hold.
struct ShowCase {
    const char* name;
    // Called in this order on one crowd, so each call starts from what the one before it showed
    // and hid.
    std::vector<void (CrowdController::*)()> calls;
    bool aShown, bShown, sharedShown;
};

class CrowdShowTest : public CrowdTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(CrowdShowTest, ShowsTheSupportersOfTheTeamsNamed) {
    load();
    GameObject& a = scene().createObject("A Fans");
    GameObject& b = scene().createObject("B Fans");
    GameObject& shared = scene().createObject("Banner");
    auto& crowd = scene().createObject("Stands").addComponent<CrowdController>();
    // The banner is in both lists. If a team were shown before the other was hidden, the second
    // step would hide the banner again.
    crowd.teamACrowd = {a, shared};
    crowd.teamBCrowd = {b, shared};
    for (auto call : GetParam().calls) (crowd.*call)();
    EXPECT_EQ(a.activeSelf(), GetParam().aShown);
    EXPECT_EQ(b.activeSelf(), GetParam().bShown);
    EXPECT_EQ(shared.activeSelf(), GetParam().sharedShown) << "hidden first, then shown";
}

using C = CrowdController;
// The cases with two calls show that each call also undoes the one before: after A and then B, B's
// fans are back and A's are gone.
INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdShowTest,
    ::testing::Values(ShowCase{"All", {&C::AllCrowd}, true, true, true},
                      ShowCase{"AAfterAll", {&C::AllCrowd, &C::CrowdForTeamA}, true, false, true},
                      ShowCase{"BAfterAll", {&C::AllCrowd, &C::CrowdForTeamB}, false, true, true},
                      ShowCase{
                          "BAfterA", {&C::CrowdForTeamA, &C::CrowdForTeamB}, false, true, true},
                      ShowCase{"AllAfterA", {&C::CrowdForTeamA, &C::AllCrowd}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrowdTest, APlayCrowdCheersOnADrawOf74OrLessAndOnlyMembersWithAnAnimatorDraw) {
    load();
    auto& crowd = scene().createObject("Crowd").addComponent<GamePlayCrowd>();
    crowd.crowdMembers = {member("Fan 1", nullptr), member("Flag", nullptr, false),
                          member("Fan 2", nullptr), member("Fan 3", nullptr),
                          member("Fan 4", nullptr)};
    // The draws go to the members with an animator in list order: Fan 1 gets 74 and cheers, Fan 2
    // gets 75 and does not, Fan 3 gets 0 and cheers, Fan 4 gets 99 and does not. 74 and 75 lie on
    // either side of the limit.
    for (int draw : {74, 75, 0, 99}) engine.random().queueInt(draw);
    crowd.Celebration();
    // Had the flag drawn, Fan 2 would have drawn 0 and cheered.
    EXPECT_EQ(cheering(), (std::set<std::string>{"Fan 1", "Fan 3"}));
}

TEST_F(CrowdTest, APlayCrowdCheersAboutThreeQuartersAndANewPartEachTime) {
    load();
    auto& crowd = scene().createObject("Crowd").addComponent<GamePlayCrowd>();
    // Numbered names keep the members apart in the set, so its size is the number of cheers.
    for (int i = 0; i < 1000; ++i)
        crowd.crowdMembers.emplace_back(member("Fan " + std::to_string(i), nullptr));
    crowd.Celebration();
    const std::set<std::string> first = cheering();
    // With 75 chances in 100, about 750 of 1000 cheer. The spread is about 14, so 50 either way
    // leaves room for chance yet still rules out a clearly different share.
    EXPECT_GT(first.size(), 700u);
    EXPECT_LT(first.size(), 800u);
    // Without this frame the first cheers would still be set, and the second reading would join
    // both draws: about 94 in 100, well above the upper bound.
    frames(1);  // the animators take the cheer
    crowd.Celebration();
    const std::set<std::string> second = cheering();
    EXPECT_GT(second.size(), 700u);
    EXPECT_LT(second.size(), 800u);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace kr::test
