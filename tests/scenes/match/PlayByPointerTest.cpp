#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/Teams.h"
#include "defence/TeamADefendPlayer.h"
#include "match/Score.h"
#include "platform/ScriptedInput.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiRect.h"
#include "raid/Identy.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelection.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/behaviours/ClipPose.h"
#include "scenes/match/behaviours/ClosingIn.h"
#include "scenes/match/behaviours/MoveReach.h"
#include "scenes/match/behaviours/ReachRing.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// A turn played the way a person plays it: pointer taps on the figures and
// controls of the 1280 x 720 screen, a drag of the raid joystick, keys.
class PlayByPointerTest : public MatchFixture {
protected:
    ScriptedInput player{engine};

    void SetUp() override { start(0); }
    void start(int tossValue) { startFreshMatch(tossValue); }
    Vector2 onScreen(Vector3 world) {
        const Camera* camera = findMainCamera(scene());
        const Vector3 v = camera->worldToViewportPoint(world);
        return {v.x * 1280, (1 - v.y) * 720};
    }
    Vector2 centreOf(const char* name) {
        return object(name)
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen()))
            .center();
    }
    // A raid begun: a player picked, Raid!, and the stick held forward until
    // the raider is clear over the centre line, then let go.
    void raidOverTheLine() {
        start(0);
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        player.tap(centreOf("Go Raid")).idle(2).runAll();
        const Vector2 stick = centreOf("Raid Joystick");
        player.drag(stick, stick + Vector2{0, -110}, 1, 0, false).idle(74).release(stick).runAll();
        ASSERT_TRUE(component<PlayerController>().isBackOnCenter) << "over the line";
    }
    // One of team B's defenders, standing still at `fromRaider` off the raider.
    GameObject& defenderAt(Vector3 fromRaider) {
        GameObject& defender = object("Enemy 4");
        defender.getComponent<Animator>()->setSpeed(0);
        defender.transform().setPosition(object("Raider").transform().position() + fromRaider);
        return defender;
    }
};

TEST_F(PlayByPointerTest, TapARaiderGoAndDragTheStickForward) {
    GameObject& model = object("Line-up A 5");
    player.tap(onScreen(model.transform().position() + Vector3{0, 1.1f, 0})).idle().runAll();
    EXPECT_EQ(stored("TeamARaiderIndex"), model.getComponent<RaidSelectionPlayer>()->index);
    EXPECT_TRUE(object("Profile Card A").activeSelf()) << "the tapped player's card shows";

    player.tap(centreOf("Go Raid")).idle(2).runAll();
    ASSERT_TRUE(object("Player Raid").activeInHierarchy()) << "the raid is on";
    EXPECT_EQ(object("Raider Number").getComponent<WorldText>()->text(),
              std::to_string(shirtNumber(0, model.getComponent<RaidSelectionPlayer>()->index)))
        << "the raider wears the picked player's number";

    GameObject& raider = object("Raider");
    const float startZ = raider.transform().position().z;
    const Vector2 stick = centreOf("Raid Joystick");
    player.drag(stick, stick + Vector2{0, -90}, 5, 0, false).idle(90).runAll();
    EXPECT_GT(raider.transform().position().z, startZ + 1.5f)
        << "walked forward over the centre line";
    EXPECT_TRUE(component<PlayerController>().isBackOnCenter);
}

// The card of a player who has gone out since he was picked (held on his
// raid, touched on a defence) goes: the next turn never offers him, and
// Raid! then sends the first player still in.
TEST_F(PlayByPointerTest, APickedPlayerWhoGoesOutIsNoLongerOffered) {
    GameObject& model = object("Line-up A 5");
    player.tap(onScreen(model.transform().position() + Vector3{0, 1.1f, 0})).idle().runAll();
    ASSERT_TRUE(object("Profile Card A").activeSelf());
    for (RaidSelection* lineUp : scene().findComponents<RaidSelection>()) {
        if (lineUp->team != TeamSide::TeamA) continue;
        for (std::size_t slot = 0; slot < lineUp->players.size(); ++slot)
            if (lineUp->players[slot].get() == &model)
                lineUp->PutOut(std::vector<int>{static_cast<int>(slot)});
    }
    EXPECT_FALSE(object("Profile Card A").activeSelf()) << "the card offered a man on the bench";

    player.tap(centreOf("Go Raid")).idle(2).runAll();
    ASSERT_TRUE(object("Player Raid").activeInHierarchy());
    EXPECT_NE(stored("TeamARaiderIndex"), model.getComponent<RaidSelectionPlayer>()->index);
}

TEST_F(PlayByPointerTest, HeldBackTheRaiderWalksHomeAsFastAsHeWalkedIn) {
    object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
    player.tap(centreOf("Go Raid")).idle(2).runAll();
    GameObject& raider = object("Raider");
    const Vector2 stick = centreOf("Raid Joystick");
    const float radius = 110;  // the stick's full throw
    // Metres a second along the court with the thumb held all the way up
    // (-1, the court's forward) or down (1).
    auto speed = [&](float towards, int frames) {
        const float from = raider.transform().position().z;
        player.moveTo(stick + Vector2{0, towards * radius}).idle(frames - 1).runAll();
        return (raider.transform().position().z - from) / (static_cast<float>(frames) * kFrame);
    };
    player.press(stick).runAll();
    const float forward = speed(-1, 120);
    const float back = speed(1, 45);  // not yet back at the centre line
    EXPECT_GT(forward, 1.4f);
    EXPECT_NEAR(-back, forward, 0.05f);
    EXPECT_TRUE(component<PlayerController>().isBackOnCenter) << "still on his raid";
}

// H, L and F: a hand touch, a kick and a dive, each seen in its pose, each
// reaching a defender the raider's body does not, and each giving the stick
// back once it is over.
TEST_F(PlayByPointerTest, HLAndFPlayTheirMoveTouchWithItAndHandTheStickBack) {
    struct Case {
        Key key;
        Vector3 defenderFromRaider;  // metres; the raider faces +z
    };
    const Case cases[] = {
        {Key::H, {0.25f, 0, 1.0f}},  // a hand ahead
        {Key::L, {0.95f, 0, 0.1f}},  // a kick out to his right
        {Key::F, {0, 0, 1.7f}},      // a dive forward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        engine.random().queueInt(2);   // the raid's fall: forward
        engine.random().queueInt(30);  // the touched defender does not hold at once
        raidOverTheLine();
        GameObject& raider = object("Raider");
        auto& figure = *raider.getComponent<SkinnedMeshRenderer>();
        GameObject& defender = defenderAt(c.defenderFromRaider);
        player.idle(3).runAll();
        ASSERT_FALSE(defender.getComponent<Identy>()->isTouched) << "out of the body's reach";

        player.key(c.key).idle(12).runAll();
        EXPECT_NE(figure.sharedMesh(), Mesh::named("Figure")) << "the move shows";
        player.idle(20).runAll();
        EXPECT_TRUE(defender.getComponent<Identy>()->isTouched);
        EXPECT_EQ(component<PlayerController>().touchedPlayersList, 1);

        player.idle(120).runAll();
        EXPECT_EQ(figure.sharedMesh(), Mesh::named("Figure")) << "standing again";
        const float z = raider.transform().position().z;
        const Vector2 stick = centreOf("Raid Joystick");
        player.drag(stick, stick + Vector2{0, 110}, 1, 0, false).idle(29).runAll();
        EXPECT_LT(raider.transform().position().z, z - 0.6f) << "the stick walks him again";
        player.release(stick).runAll();
    }
}

// A move aims: pressed beside a defender whom it would miss square on, it
// turns to him, box and pose, and touches him; a farther defender out of
// its reach is left alone.
TEST_F(PlayByPointerTest, AMoveTurnsToTheNearestDefenderInItsReach) {
    struct Case {
        Key key;
        Vector3 defenderFromRaider;  // metres, where the move square on does not reach
        bool toHisLeft;
    };
    const Case cases[] = {
        {Key::H, {-0.85f, 0, 0.5f}, true},  // the hand reaches ahead and right
        {Key::L, {-0.9f, 0, -0.2f}, true},  // the kick goes out to his right
        {Key::F, {0.95f, 0, 0.9f}, false},  // the dive goes straight ahead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        engine.random().queueInt(2);   // the raid's fall: forward
        engine.random().queueInt(30);  // the touched defender does not hold at once
        raidOverTheLine();
        GameObject& defender = defenderAt(c.defenderFromRaider);
        GameObject& far = object("Enemy 2");
        far.getComponent<Animator>()->setSpeed(0);
        far.transform().setPosition(object("Raider").transform().position() + Vector3{0, 0, 3});
        player.idle(3).runAll();
        ASSERT_FALSE(defender.getComponent<Identy>()->isTouched) << "out of the body's reach";

        player.key(c.key).idle(30).runAll();
        EXPECT_TRUE(defender.getComponent<Identy>()->isTouched);
        EXPECT_FALSE(far.getComponent<Identy>()->isTouched);
        EXPECT_EQ(component<PlayerController>().touchedPlayersList, 1);
        const float turned = object("Raider").getComponent<ClipPose>()->moveTurn;
        EXPECT_EQ(turned < 0, c.toHisLeft) << "the move shows turned his way: " << turned;
    }
}

// A tap on a defender within the hand's reach plays the hand touch at him;
// one out of reach is no touch, and the raider walks on.
TEST_F(PlayByPointerTest, ATapOnADefenderInReachTouchesHim) {
    struct Case {
        Vector3 defenderFromRaider;
        bool touched;
    };
    for (const Case& c : {Case{{-0.6f, 0, 0.8f}, true}, Case{{0.4f, 0, 3.2f}, false}}) {
        engine.random().queueInt(2);
        engine.random().queueInt(30);
        raidOverTheLine();
        GameObject& defender = defenderAt(c.defenderFromRaider);
        player.idle(2).runAll();
        player.tap(onScreen(defender.transform().position() + Vector3{0, 1.0f, 0}))
            .idle(30)
            .runAll();
        EXPECT_EQ(defender.getComponent<Identy>()->isTouched, c.touched);
        EXPECT_EQ(component<PlayerController>().touchedPlayersList, c.touched ? 1 : 0);
    }
}

// Walked up the middle by the stick until a defender looks an arm and a
// step off on the screen (two at his sides, or the one ahead, whom the
// picture from behind shows nearer than he is), H, L or a tap on him lands:
// the raider lunges in, the ring under the defender turns white with a
// flash, and the raider walks home with the point.
TEST_F(PlayByPointerTest, WalkedUpToADefenderAsThePictureShowsAKeyOrATapTouchesAndHeScoresHome) {
    struct Case {
        const char* what;
        int walked;              // frames of the stick held forward
        const char* lookedAt;    // the defender who looks within reach
        std::optional<Key> key;  // else a tap on him
    };
    const Case cases[] = {
        {"H beside", 186, "Enemy 3", Key::H},
        {"L beside", 186, "Enemy 3", Key::L},
        {"a tap beside", 186, "Enemy 3", std::nullopt},
        {"H ahead", 150, "Enemy 4", Key::H},
        {"L ahead", 150, "Enemy 4", Key::L},
        {"a tap ahead", 150, "Enemy 4", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.random().queueInt(2);   // the raid's fall
        engine.random().queueInt(30);  // the touched defender does not hold at once
        start(0);
        component<ClosingIn>().chasers = 0;  // nobody comes for him while he looks
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        player.tap(centreOf("Go Raid")).idle(2).runAll();
        const Vector2 stick = centreOf("Raid Joystick");
        player.drag(stick, stick + Vector2{0, -110}, 1, 0, false).idle(c.walked).release(stick);
        player.idle(20).runAll();
        GameObject& raider = object("Raider");
        GameObject& looked = object(c.lookedAt);
        const Vector3 at = raider.transform().position();
        const Vector3 there = looked.transform().position();
        const float hand = component<MoveReach>().handReach();
        // What the hand's reach measures across the court, at his depth.
        const float handOnScreen =
            (onScreen(there + Vector3{hand, 0, 0}) - onScreen(there)).length();
        ASSERT_LT((onScreen(there) - onScreen(at)).length(), handOnScreen * 0.8f)
            << "on the screen well within an arm and a step";
        ASSERT_GT(distance(at, there), 1.5f) << "farther than his arm alone reaches";
        EXPECT_EQ(looked.getComponent<ReachRing>()->look(), ReachRing::Look::Near)
            << "his amber ring says a touch lands";

        if (c.key)
            player.key(*c.key).idle(3).runAll();
        else
            player.tap(onScreen(there + Vector3{0, 1.0f, 0})).idle(3).runAll();
        player.idle(12).runAll();
        GameObject* hit = nullptr;
        for (const char* name : {"Enemy 3", "Enemy 4", "Enemy 5"})
            if (object(name).getComponent<Identy>()->isTouched) hit = &object(name);
        ASSERT_NE(hit, nullptr) << "a touch landed";
        EXPECT_EQ(component<PlayerController>().touchedPlayersList, 1);
        EXPECT_EQ(hit->getComponent<ReachRing>()->look(), ReachRing::Look::Touched);
        EXPECT_TRUE(object((hit->name() + " Touch Flash").c_str()).activeSelf()) << "a flash";
        if (!c.key) {
            EXPECT_EQ(hit, &looked) << "the one tapped";
        }

        player.idle(30).drag(stick, stick + Vector2{0, 110}, 1, 0, false);
        for (int i = 0; i < 400 && component<PlayerController>().isBackOnCenter; ++i)
            player.idle().runAll();
        player.release(stick).idle().runAll();
        EXPECT_FALSE(component<PlayerController>().isCatched);
        EXPECT_EQ(object("Team A Score").getComponent<Score>()->raid, 1) << "home with it";
    }
}

TEST_F(PlayByPointerTest, AHeldRaidersFallTouchesNobody) {
    engine.random().queueInt(2);  // the raid's fall: forward, over the defender
    raidOverTheLine();
    GameObject& defender = defenderAt({0, 0, 1.7f});
    component<PlayerController>().Catched();  // as a hold lands
    player.idle(40).runAll();
    EXPECT_NE(object("Raider").getComponent<SkinnedMeshRenderer>()->sharedMesh(),
              Mesh::named("Figure"))
        << "he is down";
    EXPECT_FALSE(defender.getComponent<Identy>()->isTouched);
}

// A tap on a defender the moment his marker shows sends him, crouching
// first, and he holds the raider more often than not, whatever the
// computer's raid is after; the hold is his to time, not a sure thing.
TEST_F(PlayByPointerTest, TapADefenderAsHisMarkerShowsAndHeHoldsTheRaiderMoreOftenThanNot) {
    int held = 0, raids = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        engine.random().setSeed(seed);
        start(1);
        player.tap(centreOf("Go Defend")).idle(2).runAll();
        ASSERT_TRUE(object("Player Defence").activeInHierarchy());
        TeamADefendPlayer* marked = nullptr;
        for (int frame = 0; frame < 900 && !marked; ++frame) {
            frames(1);
            for (TeamADefendPlayer* d : scene().findComponents<TeamADefendPlayer>())
                if (d->isActiveAndEnabled() && d->canCatch) marked = d;
        }
        if (!marked) continue;  // a raid that came nobody's way
        ++raids;
        EXPECT_TRUE(marked->tetra->activeSelf()) << "its marker shows";
        player.tap(onScreen(marked->transform().position() + Vector3{0, 1.0f, 0})).idle().runAll();
        EXPECT_TRUE(marked->isHoldPressed) << "the tap sent him";
        EXPECT_TRUE(marked->gameObject().getComponent<Animator>()->isInState("Set"))
            << "he gathers himself";
        const auto& raider = component<TeamBRaiderController>();
        for (int frame = 0; frame < 180 && !raider.isCatched; ++frame) frames(1);
        held += raider.isCatched ? 1 : 0;
    }
    EXPECT_GE(raids, 6);
    EXPECT_GT(held * 2, raids) << "a tap as the marker shows holds more often than not";
}

// The defence stick answers every drag, whenever in the defence it comes:
// a moment after Defend!, a moment after Resume, late in the defence, in
// quick frames or slow ones.
TEST_F(PlayByPointerTest, TheDefenceStickTakesEveryDrag) {
    struct Case {
        const char* what;
        float afterDefend;  // seconds from the tap on Defend! to the press (or to the pause)
        bool paused;        // paused and resumed first, then pressed `afterResume` later
        float afterResume;
        float frame;  // seconds a frame lasts
    };
    const Case cases[] = {
        {"at once after Defend!", 0, false, 0, kFrame},
        {"0.1 s after Defend!", 0.1f, false, 0, kFrame},
        {"0.35 s after Defend!", 0.35f, false, 0, kFrame},
        {"1.2 s after Defend!", 1.2f, false, 0, kFrame},
        {"0.35 s after Defend!, slow frames", 0.35f, false, 0, 1.0f / 15},
        {"0.1 s after Resume", 0.6f, true, 0.1f, kFrame},
        {"at once after Resume, slow frames", 0.6f, true, 0, 1.0f / 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(1);
        auto framesFor = [&](float seconds) { return static_cast<int>(seconds / c.frame + 0.5f); };
        player.tap(centreOf("Go Defend")).idle(framesFor(c.afterDefend)).runAll(c.frame);
        if (c.paused) {
            player.tap(centreOf(kPauseButton)).idle(3).runAll(c.frame);
            ASSERT_TRUE(object(kPausePanel).activeInHierarchy());
            player.tap(centreOf(kResumeButton)).idle(framesFor(c.afterResume)).runAll(c.frame);
        }
        ASSERT_TRUE(object("Player Defence").activeInHierarchy());
        const Vector2 stick = centreOf("Defence Joystick");
        player.press(stick).moveTo(stick + Vector2{60, -40}).idle(2).runAll(c.frame);
        const Joystick& defence = *object("Defence Joystick").getComponent<Joystick>();
        EXPECT_TRUE(defence.dragging());
        EXPECT_GT(defence.value().x, 0.3f) << "the knob follows the finger";
        EXPECT_GT(object("Player 4").getComponent<Animator>()->getFloat("Side Walk"), 0.3f)
            << "the line walks";
        player.release(stick + Vector2{60, -40}).idle().runAll(c.frame);
        EXPECT_FALSE(defence.dragging());
    }
}

// A thumb put on the defence stick's place a moment before the stick
// shows (on the turn's screen, as the other hand taps Defend!) moves the
// stick as soon as it moves; before, the stick ignored it until it was
// lifted and pressed again, and the line stood still. A thumb that came
// down beside the stick's circle does not take it.
TEST_F(PlayByPointerTest, AThumbDownOnTheDefenceStickBeforeItShowsMovesIt) {
    constexpr int kThumb = 1, kOther = 2;
    struct Case {
        const char* what;
        Vector2 downAt;  // from the stick's centre
        bool takes;
    };
    const Case cases[] = {{"on it", {10, 5}, true}, {"beside it", {0, -200}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(1);
        GameObject& stickObject = object("Defence Joystick");
        const Vector2 stick = centreOf("Defence Joystick");
        ASSERT_FALSE(stickObject.activeInHierarchy()) << "not there yet";
        player.press(stick + c.downAt, kThumb).idle().runAll();
        player.tap(centreOf("Go Defend"), kOther).idle(2).runAll();
        ASSERT_TRUE(stickObject.activeInHierarchy());
        player.moveTo(stick + Vector2{-30, 0}, kThumb)
            .moveTo(stick + Vector2{-60, 0}, kThumb)
            .idle(2)
            .runAll();
        const Joystick& defence = *stickObject.getComponent<Joystick>();
        EXPECT_EQ(defence.dragging(), c.takes);
        if (c.takes) {
            EXPECT_LT(defence.value().x, -0.3f) << "the knob follows the finger";
            EXPECT_LT(object("Player 4").getComponent<Animator>()->getFloat("Side Walk"), -0.3f)
                << "the line walks";
        }
        player.release(stick + Vector2{-60, 0}, kThumb).idle().runAll();
        EXPECT_FALSE(defence.dragging());
    }
}

// Paused in a raid, the pause panel is on top: drawn over the raid's stick
// and taking the finger that lands where the stick is.
TEST_F(PlayByPointerTest, PausedInARaidThePanelCoversTheStick) {
    object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
    player.tap(centreOf("Go Raid")).idle(2).runAll();
    player.tap(centreOf("Pause Button")).idle(2).runAll();
    ASSERT_TRUE(object(kPausePanel).activeInHierarchy());

    const DrawList list = buildDrawList(scene());
    auto lastOf = [&](const std::string& name) {
        std::ptrdiff_t at = -1;
        for (std::size_t i = 0; i < list.ui.size(); ++i)
            std::visit(
                [&](const auto& item) {
                    if (item.object == name) at = static_cast<std::ptrdiff_t>(i);
                },
                list.ui[i]);
        return at;
    };
    ASSERT_GE(lastOf("Raid Joystick"), 0) << "the stick still shows, under the panel";
    EXPECT_GT(lastOf(kPausePanel), lastOf("Raid Joystick"));

    const Vector2 stick = centreOf("Raid Joystick");
    player.drag(stick, stick + Vector2{0, -90}, 5, 0, false).idle(2).runAll();
    EXPECT_FALSE((*object("Raid Joystick").getComponent<Joystick>()).dragging());
    EXPECT_EQ((*object("Raid Joystick").getComponent<Joystick>()).value(), Vector2{});
}

// Raid! with a pick who has gone out since raids with the first player
// still in, and says so on his card: an out player never raids.
TEST_F(PlayByPointerTest, RaidWithAPickWhoIsOutRaidsTheFirstPlayerIn) {
    RaidSelection& lineUp =
        *object("Line-up A 1").getComponent<RaidSelectionPlayer>()->redSelection;
    auto pickAt = [&](std::size_t slot) {
        return lineUp.players.at(slot)->getComponent<RaidSelectionPlayer>();
    };
    pickAt(0)->onTapped();
    lineUp.OutPlayer(2);  // the first two places go out
    ASSERT_TRUE(pickAt(0)->isPlayerOut);

    player.tap(centreOf("Go Raid")).idle(2).runAll();
    ASSERT_TRUE(object("Player Raid").activeInHierarchy());
    EXPECT_EQ(stored("TeamARaiderIndex"), pickAt(2)->index);
    EXPECT_EQ(object("Raider Number").getComponent<WorldText>()->text(),
              std::to_string(shirtNumber(0, pickAt(2)->index)));
}

}  // namespace
}  // namespace kr::test
