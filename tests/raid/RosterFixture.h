/*
 * Builds a small scene by hand in which both teams have a full set of court players,
 * raid-selection models, bench figures and standing figures, so that tests can drive the raid
 * components directly. buildRosters stores the squads in the settings, then registers and loads a
 * scene whose builder makes the shared prefs and database before the team sets that refer to them.
 * Every set is filled slot by slot in the same order, so one index means the same squad slot
 * throughout. The fixture's raw pointers are null until that builder has run, and the objects
 * behind them belong to the scene.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/Teams.h"
#include "match/GetPlayerPrefData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "raid/GamePlayPlayerDataBase.h"
#include "raid/GamePlayPlayers.h"
#include "raid/Identy.h"
#include "raid/OutPlayers.h"
#include "raid/RaidSelection.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/SetOppositeRaider.h"
#include "scenes/match/MatchRosters.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {

// A looping one-state controller that also knows the trigger "start", which the line marker test
// looks for. Each call builds a new controller, so two results can be told apart by pointer even
// when the state has the same name.
inline std::shared_ptr<const AnimatorController> standingController(const char* state) {
    AnimationClip clip;
    clip.name = state;
    clip.loop = true;
    return AnimatorControllerBuilder().state(state, clip).trigger("start").build();
}

// One team's sets of seven built by hand: court players, raid-selection
// models with a profile card, a bench and a standing line-up.
struct TeamSets {
    GamePlayPlayers* court = nullptr;
    RaidSelection* selection = nullptr;
    OutPlayers* bench = nullptr;
    OutPlayers* standing = nullptr;
    // Position i in each list is slot i of the squad, because addSlot appends one entry to all
    // four for every slot.
    std::vector<GameObject*> courtPlayers, models, benchModels, standingModels;
};

class RosterFixture : public MatchFixture {
protected:
    // Deliberately not in order, so that a slot mistaken for a player index shows up: slot 4 holds
    // player 2 and slot 0 holds player 4. Slot 5 is the one place where both numbers agree.
    static constexpr std::array<int, 7> kSquadA = {4, 0, 6, 1, 2, 5, 3};
    static constexpr int kTeamA = 2;
    static constexpr int kTeamB = 5;
    GetPlayerPrefData* prefs = nullptr;
    GamePlayPlayerDataBase* database = nullptr;
    TeamSets a, b;
    SetOppositeRaider* opposite = nullptr;
    // Kept as a member so that tests can ask whether a model was given this very controller, by
    // comparing pointers.
    std::shared_ptr<const AnimatorController> outLook = standingController("Out");

    void storeSetUp() {
        engine.settings().setInt("TeamA", kTeamA);
        engine.settings().setInt("TeamB", kTeamB);
        for (int i = 0; i < 7; ++i) {
            engine.settings().setInt("Player" + std::to_string(i),
                                     kSquadA[static_cast<std::size_t>(i)]);
            engine.settings().setInt("Computer" + std::to_string(i), i);
        }
    }

    // Needs prefs and database to exist already, since both are dereferenced here. The set is
    // returned by value, which copies just the pointers; the scene objects stay where they are.
    TeamSets buildTeam(Scene& s, TeamSide side) {
        const std::string t = side == TeamSide::TeamA ? "A" : "B";
        TeamSets sets;
        sets.court = &s.createObject("Court " + t).addComponent<GamePlayPlayers>();
        sets.court->team = side;
        sets.court->playerData = *prefs;
        sets.court->allPlayerDatabase = *database;
        GameObject& card = s.createObject("Card " + t);
        sets.selection = &s.createObject("Selection " + t).addComponent<RaidSelection>();
        sets.selection->team = side;
        sets.selection->profileObject = card;
        sets.selection->profile = s.createObject("Card Picture " + t, &card).addComponent<Image>();
        // The height at which the card is shown over a tapped model: slot 4, standing at x 4 and z
        // -9, puts it at (4, 2.5, -9).
        sets.selection->profileHeight = 2.5f;
        sets.selection->animOveride = outLook;
        sets.selection->finalPlayerData = *prefs;
        sets.selection->allPlayerDatabase = *database;
        sets.bench = &s.createObject("Bench " + t).addComponent<OutPlayers>();
        sets.standing = &s.createObject("Standing " + t).addComponent<OutPlayers>();
        // Must be set before the slots are added, because addSlot reads it to decide whether a
        // figure starts visible.
        sets.standing->myType = 1;
        for (OutPlayers* set : {sets.bench, sets.standing}) {
            set->team = side;
            set->playerData = *prefs;
            set->allPlayerDatabase = *database;
        }
        // Comes last, as addSlot writes into the selection, bench and standing components made
        // above. The ids run from A0 to A6 or from B0 to B6, which keeps object names distinct
        // between teams.
        for (int i = 0; i < 7; ++i) addSlot(s, sets, t + std::to_string(i));
        return sets;
    }

    void addSlot(Scene& s, TeamSets& sets, const std::string& id) {
        GameObject& player = s.createObject("Player " + id);
        auto& identy = player.addComponent<Identy>();
        GameObject& shirt = s.createObject("Shirt " + id, &player);
        // No mesh and no materials are needed: the tests only ask which material the renderer ends
        // up drawing with.
        shirt.addComponent<SkinnedMeshRenderer>(nullptr,
                                                std::vector<std::shared_ptr<const Material>>{});
        identy.cloth = shirt;
        sets.court->players.push_back(player);
        sets.courtPlayers.push_back(&player);

        GameObject& model = s.createObject("Model " + id);
        // The list has not grown yet, so its size is this model's slot, and slot 4 stands at x 4.
        // Tests rely on this to tell where a card or a returning raider belongs.
        model.transform().setPosition({static_cast<float>(sets.models.size()), 0, -9});
        model.addComponent<Animator>(standingController("Stand"));
        auto& pick = model.addComponent<RaidSelectionPlayer>();
        pick.redSelection = *sets.selection;
        GameObject& modelShirt = s.createObject("Model Shirt " + id, &model);
        modelShirt.addComponent<Renderer>();
        pick.cloth = modelShirt;
        sets.selection->players.push_back(model);
        sets.models.push_back(&model);

        for (OutPlayers* set : {sets.bench, sets.standing}) {
            GameObject& out = s.createObject("Out " + id);
            // Bench figures start hidden and appear as players go out; standing figures start
            // visible and disappear.
            out.setActive(set->myType != 0);
            set->players.push_back(out);
            set->skinnedMeshRenderer.push_back(out.addComponent<SkinnedMeshRenderer>(
                nullptr, std::vector<std::shared_ptr<const Material>>{}));
            (set == sets.bench ? sets.benchModels : sets.standingModels).push_back(&out);
        }
    }

    void buildRosters() {
        storeSetUp();
        engine.scenes().registerScene(9, "Rosters", [this](Scene& s) {
            prefs = &s.createObject("Prefs").addComponent<GetPlayerPrefData>();
            database = &s.createObject("Database").addComponent<GamePlayPlayerDataBase>();
            fillPlayerDatabase(*database);
            a = buildTeam(s, TeamSide::TeamA);
            b = buildTeam(s, TeamSide::TeamB);
            opposite = &s.createObject("Opposite Raider").addComponent<SetOppositeRaider>();
            // These are the same models that team B's selection holds, so a player marked out
            // there is also out for the computer's draw.
            for (GameObject* m : b.models) opposite->players.push_back(*m);
            GameObject& spot = s.createObject("Raider Spot");
            spot.transform().setPosition({0, 0, 4});
            opposite->raiderPosition = spot;
            // Runs after both teams and the opposite raider exist, so an override can use them.
            addObjects(s);
        });
        engine.scenes().loadNow(9);
        frames(1);
    }

    // More objects of the scene, for fixtures built on this one.
    virtual void addObjects(Scene&) {}

    // One character per object with slot 0 on the left, so "0011111" means that slots 0 and 1 are
    // switched off. It reads each object's own flag, whatever its parents are.
    static std::string pattern(const std::vector<GameObject*>& objects) {
        std::string s;
        for (GameObject* o : objects) s += o->activeSelf() ? '1' : '0';
        return s;
    }
    // Here x is a model marked out and o one still in. Each object must carry a
    // RaidSelectionPlayer, as the pointer is used unchecked.
    static std::string outPattern(const std::vector<GameObject*>& models) {
        std::string s;
        for (GameObject* m : models)
            s += m->getComponent<RaidSelectionPlayer>()->isPlayerOut ? 'x' : 'o';
        return s;
    }
};

}  // namespace kr::test
