/*
 * Builds the scene around a PlayerSelection: scores, tallies, clock, manager, screens and video
 * players, wired to one another by hand. start() writes the settings first and then calls
 * buildRosters(); addObjects() makes the turn objects before addRaidObjects(), so a derived
 * fixture can use the pointers set here. Those pointers refer to objects of the scene last built
 * and are set again by the next build.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/GameManager.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/media/VideoPlayer.h"
#include "tests/raid/RosterFixture.h"

namespace kr::test {

inline VideoClipRef clipOf(const std::string& name, double length) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = name;
    clip->length = length;
    // The name is captured by value, as the painter lives on in the clip after this function
    // returns. Drawing it makes the clip recognisable in a frame.
    clip->painter = [name](double, VideoFrame& f) {
        f.text(name, 0, 0, 1, 1, Color::white(), 0.1f);
    };
    return clip;
}

// The turn sequencer with every screen, tally, score and player it drives.
class TurnFixture : public RosterFixture {
protected:
    PlayerSelection* turns = nullptr;
    GameManager* manager = nullptr;
    Score *scoreA = nullptr, *scoreB = nullptr;
    PlayerInScore *tallyA = nullptr, *tallyB = nullptr;
    GameObject *raider = nullptr, *defend = nullptr, *raiderUI = nullptr, *playerRaid = nullptr,
               *playerDefend = nullptr, *gamePlayers = nullptr, *umpire = nullptr,
               *celebration = nullptr, *popUp = nullptr;
    Animator* umpireAnim = nullptr;
    VideoPlayer *celebrationPlayer = nullptr, *popUpPlayer = nullptr;
    std::vector<GameObject*> goButtons;
    // Belongs to the fixture, not to the scene, so a second start() uses the same texture again.
    RenderTextureRef surface = std::make_shared<RenderTexture>("Celebration");

    // The active flag is set before the caller adds any component, so a component on a hidden
    // object is added to one that is already off.
    GameObject& shown(Scene& s, const std::string& name, bool active,
                      GameObject* parent = nullptr) {
        GameObject& o = s.createObject(name, parent);
        o.setActive(active);
        return o;
    }

    PlayerInScore& tally(Scene& s, const std::string& name) {
        auto& t = s.createObject(name).addComponent<PlayerInScore>();
        t.playerMode = {Sprite{"In"}, Sprite{"Out"}};
        // Seven icons, the number at which a tally raises its all-out.
        for (int i = 0; i < 7; ++i)
            t.players.push_back(s.createObject(name + " icon").addComponent<Image>());
        return t;
    }

    void addObjects(Scene& s) override {
        addTurnObjects(s);
        addRaidObjects(s);
    }
    // More objects, for fixtures built on this one.
    virtual void addRaidObjects(Scene&) {}

    void addTurnObjects(Scene& s) {
        goButtons.clear();  // a second start() builds the scene anew
        scoreA = &s.createObject("Score A").addComponent<Score>();
        scoreB = &s.createObject("Score B").addComponent<Score>();
        tallyA = &tally(s, "Tally A");
        tallyB = &tally(s, "Tally B");
        auto& timer = s.createObject("Clock").addComponent<Timer>();
        timer.timerDuration = 300;
        timer.minute = s.createObject("Min").addComponent<Text>();
        timer.second = s.createObject("Sec").addComponent<Text>();
        GameObject& halfTime = shown(s, "Half Time", false);
        // Sits on the hidden half-time screen itself and refers to both scores, which therefore
        // have to exist by now.
        auto& save = halfTime.addComponent<SaveFirstHalfData>();
        save.teamA = *scoreA;
        save.teamB = *scoreB;
        gamePlayers = &shown(s, "Game Players", false);
        manager = &s.createObject("Manager").addComponent<GameManager>();
        manager->timer = timer;
        manager->gamePlayers = *gamePlayers;
        manager->firstHalfUI = halfTime;
        manager->endScreen = shown(s, "End", false);
        manager->halfTitle = s.createObject("Title").addComponent<Text>();
        manager->firstHalfDataSave = save;

        raider = &shown(s, "Raid Choice", false);
        defend = &shown(s, "Defence Screen", false);
        raiderUI = &shown(s, "Raid UI", true);
        playerRaid = &shown(s, "Player Raid", false);
        playerDefend = &shown(s, "Player Defence", false);
        umpire = &shown(s, "Umpire", false);
        // The figure is active but its parent is not, so showing the umpire object is enough to
        // bring the figure up. The two celebration and pop-up videos below are nested in the same
        // way.
        umpireAnim =
            &shown(s, "Umpire Figure", true, umpire)
                 .addComponent<Animator>(AnimatorControllerBuilder()
                                             .state("Stand", AnimationClip{"Stand", 1, true})
                                             .trigger("Left")
                                             .trigger("Right")
                                             .build());
        celebration = &shown(s, "Celebration", false);
        celebrationPlayer =
            &shown(s, "Celebration Video", true, celebration).addComponent<VideoPlayer>();
        // The celebration is drawn into the shared texture, while the pop-up player gets no target
        // here and is set to play on awake instead.
        celebrationPlayer->targetTexture = surface;
        popUp = &shown(s, "Pop Up", false);
        popUpPlayer = &shown(s, "Pop Up Video", true, popUp).addComponent<VideoPlayer>();
        popUpPlayer->playOnAwake = true;
        // This order is the order of the characters in goPattern(): the raid button first, then
        // the defend button.
        for (const char* name : {"Go Raid", "Go Defend"})
            goButtons.push_back(&shown(s, name, true));

        // Made last, since it takes references to nearly everything above. prefs and opposite are
        // not created in this function; both are dereferenced below and so must be set before it
        // runs.
        turns = &s.createObject("Turns").addComponent<PlayerSelection>();
        turns->getPlayerData = *prefs;
        turns->raider = *raider;
        turns->defend = *defend;
        turns->raiderUI = *raiderUI;
        turns->playerRaid = *playerRaid;
        turns->playerDefend = *playerDefend;
        turns->gamePlayers = *gamePlayers;
        turns->umpire = *umpire;
        // Copied into the callback, so that the listener keeps its own reference and does not read
        // the fixture's pointer when it is raised.
        Ref<SetOppositeRaider> choice = *opposite;
        turns->computerRaiderWanted.add([choice] { choice->SetRaider(); });
        turns->celebrationObject = *celebration;
        turns->mainTimer = timer;
        turns->playerInScoreA = *tallyA;
        turns->playerInScoreB = *tallyB;
        turns->gameManager = *manager;
        turns->scoreTeamA = *scoreA;
        turns->scoreTeamB = *scoreB;
        turns->videoPlayerPopups = *popUpPlayer;
        for (GameObject* g : goButtons) turns->goButtons.push_back(*g);
        // One entry for each team, at the team's own index, holding a single clip: team 0 gets
        // "Cheer 0", team 1 "Cheer 1". The clip's name thus tells which team's celebration is on.
        for (int t = 0; t < teamCount(); ++t)
            turns->replay.push_back({{clipOf("Cheer " + std::to_string(t), 2.0)}});
    }

    // The settings must be in place before buildRosters(), so that the scene starts from the toss
    // and half asked for. Half 0 is the default; a test of the other half passes its index.
    void start(int toss, int half = 0) {
        engine.settings().setInt("Fresh Game", 1);
        engine.settings().setInt("TossValue", toss);
        engine.settings().setInt("GameHalfIndex", half);
        buildRosters();
    }
    std::string goPattern() const { return pattern(goButtons); }
};

}  // namespace kr::test
