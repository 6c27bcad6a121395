/*
 * Runs the match scene frame by frame and reads back what it shows: shirt numbers, figure
 * positions, card captions and texts. Two tests let an Autoplay component play and sample the
 * screen as it goes; one starts on the computer's turn and taps for itself; the last lets Autoplay
 * reach a suitable moment, removes it and then taps. A half has to be started before autoplay()
 * adds its object to the scene. Loops end on a frame limit or the half-time panel, so a match that
 * stalls fails a count instead of hanging.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/PlayerInScore.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/UmpireCamera.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/SetOppositeRaider.h"
#include "selfplay/Autoplay.h"
#include "tests/scenes/match/CourtViewFixture.h"

namespace kr::test {
namespace {

// Each player of both squads is one model on screen at a time: in his
// line, at the computer raider's spot, raiding, or seated in his team's
// sitting block once he is out.
class OneModelPerPlayerTest : public CourtViewFixture {
protected:
    // Null until autoplay() runs, then the object made by the latest call. The scene owns it; the
    // test that taps after a scripted half destroys it through this pointer.
    GameObject* scriptedPlayer = nullptr;

    void autoplay() {
        scriptedPlayer = &scene().createObject("Scripted Player");
        scriptedPlayer->addComponent<Autoplay>();
    }
    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    int count(const char* tally) {
        return object(tally).getComponent<PlayerInScore>()->outPlayerCount;
    }
    // A turn's screen as the court shows it: not while the camera is on the
    // umpire for his signal.
    bool onAScreen() {
        // A turn's screen counts only while "Game Players" is hidden, so the frames where both are
        // active are left out of the seven-a-side check.
        return (shows("Raid Choice") || shows("Defence Screen")) && !shows("Game Players") &&
               !object("Camera Rig").getComponent<UmpireCamera>()->shooting();
    }
    // Text for failure messages only. Labels of screens active together run on without a space,
    // and with none active the text starts at " at ".
    std::string state() {
        return std::string(shows("Raid Choice") ? "raid choice" : "") +
               (shows("Defence Screen") ? "defence screen" : "") +
               (shows("Player Raid") ? "player's raid" : "") +
               (shows("Player Defence") ? "computer's raid" : "") + " at " +
               std::to_string(engine.time().gameTime());
    }
    std::vector<GameObject*> lineUp(const char* team) {
        std::vector<GameObject*> models;
        for (int slot = 1; slot <= 7; ++slot)
            models.push_back(
                &object(("Line-up " + std::string(team) + " " + std::to_string(slot)).c_str()));
        return models;
    }
    // A standing figure's box on the screen: 0.6 m wide, 1.8 m tall.
    Rect screenBox(GameObject& figure) {
        // Screen y has to grow downwards here: the head gives the top edge, and feet minus head
        // gives a positive height.
        const Vector3 feet = figure.transform().position();
        const Vector2 left = onScreen(feet + Vector3{-0.3f, 0, 0});
        const Vector2 right = onScreen(feet + Vector3{0.3f, 0, 0});
        const Vector2 head = onScreen(feet + Vector3{0, 1.8f, 0});
        return {left.x, head.y, right.x - left.x, left.y - head.y};
    }
    // How much of the smaller of two boxes the other covers, 0 to 1.
    static float hiddenShare(const Rect& a, const Rect& b) {
        // Two boxes 10 wide and 40 tall at the same height, one at x 0 and one at x 6, overlap by
        // 4 x 40 = 160 of 400, a share of 0.4.
        const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        // Boxes apart on both axes give two negative lengths, whose product would otherwise pass
        // for an overlap.
        if (w <= 0 || h <= 0) return 0;
        return w * h / std::min(a.width * a.height, b.width * b.height);
    }
    static bool isOut(GameObject* model) {
        return model->getComponent<RaidSelectionPlayer>()->isPlayerOut;
    }
    std::string cardCaption(const char* team) {
        return object(("Profile Picture " + std::string(team)).c_str())
            .getComponent<Image>()
            ->sprite()
            .caption;
    }
};

TEST_F(OneModelPerPlayerTest, NoShirtShowsTwiceAndEveryScreenShowsBothWholeSquads) {
    const struct {
        int toss;
        std::uint64_t seed;
    } halves[] = {{0, 3}, {1, 5}};
    // Both tosses are played, each with its own seed, so either side gets to open a half.
    for (const auto& half : halves) {
        SCOPED_TRACE("toss " + std::to_string(half.toss) + ", seed " + std::to_string(half.seed));
        start(half.toss, half.seed);
        autoplay();
        int screens = 0, raids = 0, failures = 0;
        // At most 4200 frames a half. The failure limit is read only here, so one bad look can
        // still report several failures before the loop stops.
        for (int frame = 0; frame < 60 * 70 && !shows("Half Time Panel") && failures < 3; ++frame) {
            frames(1);
            if (frame % 12 != 0) continue;  // five looks a second
            const Shown shown = shownNumbers();
            for (int team = 0; team < 2; ++team) {
                const auto& numbers = shown[static_cast<std::size_t>(team)];
                bool twice = false;
                // Each entry pairs a shirt number with how often it shows, so a count above 1 is a
                // double.
                for (const auto& entry : numbers) twice = twice || entry.second > 1;
                if (twice) {
                    ++failures;
                    ADD_FAILURE() << "team " << team << " during " << state() << ": "
                                  << describe(numbers);
                }
                // Doubles are wrong at any look, but the full seven are asked for only on a turn's
                // screen.
                if (onAScreen() && numbers.size() != 7) {
                    ++failures;
                    ADD_FAILURE() << "team " << team << " on " << state() << " shows "
                                  << describe(numbers);
                }
            }
            // These add up looks, not separate screens or raids: one screen seen at four looks
            // adds 4.
            screens += onAScreen();
            raids += shows("Player Raid") || shows("Player Defence");
        }
        // Without these a half that never got going would pass, having had nothing to check.
        EXPECT_GT(screens, 0);
        EXPECT_GT(raids, 0);
    }
}

TEST_F(OneModelPerPlayerTest, ComputerRaidersGoBackToTheirPlaceInTheLineUp) {
    start(1, 4);
    autoplay();
    const Vector3 spot = object("Computer Raider Spot").transform().position();
    int previews = 0;
    bool onPreview = false;
    for (int frame = 0; frame < 60 * 70 && previews < 3 && !shows("Half Time Panel"); ++frame) {
        frames(1);
        const bool now = shows("Defence Screen") && !shows("Game Players");
        // Only the first frame of a preview is counted, since onPreview holds the previous frame's
        // answer. A preview lasting 100 frames therefore adds one to previews.
        if (now && !onPreview) {
            ++previews;
            int atSpot = 0;
            for (GameObject* model : lineUp("B"))
                if (distance(model->transform().position(), spot) < 0.3f) ++atSpot;
            EXPECT_EQ(atSpot, 1) << "preview " << previews << " at " << state();
        }
        onPreview = now;
    }
    // One preview proves little: it takes a second to show that the earlier raider has left the
    // spot, as two models there would make atSpot 2.
    EXPECT_GE(previews, 2);
}

TEST_F(OneModelPerPlayerTest, TheComputerRaidCardNamesTheRaiderAndThePlayersSideStandsInItsLine) {
    start(1);
    frames(10);
    SetOppositeRaider& choice = *object("Computer Raider Choice").getComponent<SetOppositeRaider>();
    GameObject& chosen = *choice.raider;
    // Card and stored pick are read before any tap, to be compared once all seven models of team B
    // have been tapped.
    const std::string card = cardCaption("B");
    const int pickedBefore = stored("TeamARaiderIndex");

    const Shown preview = shownNumbers();
    EXPECT_EQ(preview[0].size(), 7u)
        << "the player's side on the preview: " << describe(preview[0]);

    // A player looks the line over, tapping the computer's models.
    tapFigure(chosen);
    for (GameObject* model : lineUp("B"))
        if (model != &chosen) tapFigure(*model);
    EXPECT_EQ(cardCaption("B"), card) << "the card stays on the computer's raider";
    EXPECT_EQ(stored("TeamARaiderIndex"), pickedBefore) << "the player's own pick is untouched";

    player.tap(centreOf("Go Defend")).idle(2).runAll();
    ASSERT_TRUE(shows("Player Defence"));
    const std::string number = object("Computer Raider Number").getComponent<WorldText>()->text();
    // rfind from position 0 matches only at the start of the caption. The space after the number
    // matters: "#1 " does not match a card that begins "#12 ".
    EXPECT_EQ(card.rfind("#" + number + " ", 0), 0u)
        << "card '" << card << "', raider wears " << number;
}

TEST_F(OneModelPerPlayerTest, OutPlayersSitInTheirOwnPlacesAndATapOnOneSaysHeIsOut) {
    // Seeded halves played by the scripted player until one reaches a raid
    // choice, its celebration over and the last raid's outs no longer told,
    // with players of both sides out.
    auto ready = [&] {
        return count("Team A Tally") >= 2 && count("Team B Tally") >= 2 &&
               object("Go Raid").getComponent<Button>()->clickable() && !shows("Celebration") &&
               shownTexts().find("is out") == std::string::npos;
    };
    int readyFor = 0;
    for (std::uint64_t seed = 1; seed <= 8 && readyFor < 3; ++seed) {
        start(0, seed, 300);
        autoplay();
        for (int frame = 0; frame < 60 * 200 && readyFor < 3 && !shows("Half Time Panel");
             ++frame) {
            frames(1);
            // Counts frames in a row; one frame that is not ready sets it back to 0, so a state
            // that flickers by is not taken.
            readyFor = ready() ? readyFor + 1 : 0;
        }
    }
    ASSERT_EQ(readyFor, 3);
    // The scripted player must be gone before the test taps, or its own play could move the match
    // on between the checks.
    scene().destroy(*scriptedPlayer);
    frames(1);

    // Nobody piles up: no figure on screen stands a third hidden behind another.
    std::vector<std::pair<std::string, Rect>> figures;
    for (const WorldItem& item : buildDrawList(scene()).world)
        if (const auto* label = std::get_if<WorldLabel>(&item)) {
            // Labels are named after their figure: "Raider Number" gives "Raider". A name without
            // that ending is kept whole.
            const std::string name(label->object.substr(0, label->object.rfind(" Number")));
            figures.emplace_back(name, screenBox(object(name.c_str())));
        }
    // The share is the same either way round, so starting j at i + 1 measures each pair once.
    for (std::size_t i = 0; i < figures.size(); ++i)
        for (std::size_t j = i + 1; j < figures.size(); ++j)
            EXPECT_LT(hiddenShare(figures[i].second, figures[j].second), 0.3f)
                << figures[i].first << " and " << figures[j].first;

    // The player's out models have left the line for the sitting block.
    std::vector<GameObject*> out, in;
    // Both lists keep the slot order, so out[0] and in[0] are the lowest slots of their kind.
    for (GameObject* model : lineUp("A")) (isOut(model) ? out : in).push_back(model);
    ASSERT_GE(out.size(), 2u);
    for (GameObject* model : out) {
        const Vector3 at = model->transform().position();
        // Being past the limit on one axis is enough: x 6, z 0 passes.
        EXPECT_TRUE(std::abs(at.x) > 5 || std::abs(at.z) > 6.5f)
            << model->name() << " still on the mat at " << at.x << ", " << at.z;
    }

    // A tap on one says so; the rule that an out model does nothing holds.
    const int picked = stored("TeamARaiderIndex");
    const std::string card = cardCaption("A");
    int hooks = 0;
    // The listener holds a reference to the local hooks, which must stay alive for as long as this
    // model can be tapped.
    out[0]->getComponent<RaidSelectionPlayer>()->onTap.add([&] { ++hooks; });
    // Checked first, so that the text found after the tap can only have come from it.
    EXPECT_EQ(shownTexts().find("is out"), std::string::npos);
    tapFigure(*out[0]);
    const std::string texts = shownTexts();
    EXPECT_NE(texts.find("is out"), std::string::npos) << texts;
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(stored("TeamARaiderIndex"), picked);
    EXPECT_EQ(cardCaption("A"), card);
    seconds(4);
    EXPECT_EQ(shownTexts().find("is out"), std::string::npos) << "the line goes again";

    tapFigure(*in[0]);
    EXPECT_EQ(shownTexts().find("is out"), std::string::npos) << "a player still in is picked";
    // What is stored is the model's own index field, not its place in the line.
    EXPECT_EQ(stored("TeamARaiderIndex"), in[0]->getComponent<RaidSelectionPlayer>()->index);
}

}  // namespace
}  // namespace kr::test
