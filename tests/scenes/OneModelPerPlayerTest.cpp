/*
 * Watches the line-up models of the computer's team while turns are played. One test lets an
 * Autoplay run the match and counts, at each defence preview, how many models stand at the
 * raider's spot. The other taps the models by hand and checks that the raider's card, the stored
 * pick and the number worn in the raid still agree. Small helpers look up panels, models and card
 * captions by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"
#include "raid/SetOppositeRaider.h"
#include "tests/scenes/CourtViewFixture.h"

namespace kr::test {
namespace {

// Each player of both squads is one model on screen at a time: in his
// line, at the computer raider's spot, raiding, or seated in his team's
// sitting block once he is out.
class OneModelPerPlayerTest : public CourtViewFixture {
protected:
    GameObject* scriptedPlayer = nullptr;

    // Puts an Autoplay into the scene, so that the turns go on without a tap from the test.
    void autoplay() {
        scriptedPlayer = &scene().createObject("Scripted Player");
        scriptedPlayer->addComponent<Autoplay>();
    }
    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    // Text for failure messages: the names of the panels showing, then the game time, such as
    // "raid choice at 3.500000".
    std::string state() {
        return std::string(shows("Raid Choice") ? "raid choice" : "") +
               (shows("Defence Screen") ? "defence screen" : "") +
               (shows("Player Raid") ? "player's raid" : "") +
               (shows("Player Defence") ? "computer's raid" : "") + " at " +
               std::to_string(engine.time().gameTime());
    }
    // The slots count from 1 to 7. The pointers belong to the scene, so they are good only until
    // it is loaded again.
    std::vector<GameObject*> lineUp(const char* team) {
        std::vector<GameObject*> models;
        for (int slot = 1; slot <= 7; ++slot)
            models.push_back(
                &object(("Line-up " + std::string(team) + " " + std::to_string(slot)).c_str()));
        return models;
    }
    std::string cardCaption(const char* team) {
        return object(("Profile Picture " + std::string(team)).c_str())
            .getComponent<Image>()
            ->sprite()
            .caption;
    }
};

TEST_F(OneModelPerPlayerTest, ComputerRaidersGoBackToTheirPlaceInTheLineUp) {
    start(1, 4);
    autoplay();
    const Vector3 spot = object("Computer Raider Spot").transform().position();
    int previews = 0;
    // Remembers the frame before, so that a preview lasting many frames is counted and checked
    // once, on its first frame.
    bool onPreview = false;
    // Stops after 4200 frames, three previews or half time, whichever comes first, so a stalled
    // match cannot hang the test.
    for (int frame = 0; frame < 60 * 70 && previews < 3 && !shows("Half Time Panel"); ++frame) {
        frames(1);
        const bool now = shows("Defence Screen") && !shows("Game Players");
        if (now && !onPreview) {
            ++previews;
            // Exactly one model may stand there: two would mean that the last raider never went
            // back, none that the next did not come.
            int atSpot = 0;
            for (GameObject* model : lineUp("B"))
                if (distance(model->transform().position(), spot) < 0.3f) ++atSpot;
            EXPECT_EQ(atSpot, 1) << "preview " << previews << " at " << state();
        }
        onPreview = now;
    }
    // The first preview has no earlier raider to send back, so at least a second is needed to
    // prove anything.
    EXPECT_GE(previews, 2);
}

TEST_F(OneModelPerPlayerTest, TheComputerRaidCardNamesTheRaiderWhoComesOn) {
    start(1);
    frames(10);
    SetOppositeRaider& choice = *object("Computer Raider Choice").getComponent<SetOppositeRaider>();
    GameObject& chosen = *choice.raider;
    const std::string card = cardCaption("B");
    const int pickedBefore = stored("TeamARaiderIndex");

    // A player looks the line over, tapping the computer's models.
    tapFigure(chosen);
    // The raider was tapped first and the others follow, so the last tap falls on another model,
    // whose name the card would show if taps could change it.
    for (GameObject* model : lineUp("B"))
        if (model != &chosen) tapFigure(*model);
    EXPECT_EQ(cardCaption("B"), card) << "the card stays on the computer's raider";
    EXPECT_EQ(stored("TeamARaiderIndex"), pickedBefore) << "the player's own pick is untouched";

    player.tap(centreOf("Go Defend")).idle(2).runAll();
    ASSERT_TRUE(shows("Player Defence"));
    const std::string number = object("Computer Raider Number").getComponent<WorldText>()->text();
    // Searching backwards from position 0 makes this a test for a prefix. The space after the
    // number keeps 7 from matching a card that begins with "#77 ".
    EXPECT_EQ(card.rfind("#" + number + " ", 0), 0u)
        << "card '" << card << "', raider wears " << number;
}

}  // namespace
}  // namespace kr::test
