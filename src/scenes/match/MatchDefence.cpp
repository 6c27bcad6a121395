#include "scenes/match/MatchDefence.h"

#include <string>

#include "content/CharacterAnimations.h"
#include "content/MovePoses.h"
#include "content/Teams.h"
#include "defence/JoystickP.h"
#include "defence/LookAt.h"
#include "defence/TeamADefendPlayer.h"
#include "defence/TeamAdefendController.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Joystick.h"
#include "raid/OppositeTeam.h"
#include "raid/RaiderIdenty.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/UiParts.h"
#include "scenes/behaviours/ClipPose.h"
#include "scenes/behaviours/ComputerRaidPath.h"
#include "scenes/behaviours/HoldReach.h"
#include "scenes/behaviours/OwnModelsAside.h"
#include "scenes/behaviours/PlaySwitch.h"
#include "scenes/behaviours/RaidCloser.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchTurns.h"

namespace kr {

namespace {

constexpr Color kMarker{0.25f, 0.95f, 0.45f, 1};

GameObject& buildComputerRaider(Scene& scene, GameObject& play, const TeamLook& look,
                                GetPlayerPrefData& prefs, const MatchRosters& rosters) {
    GameObject& raider = buildFigure(scene, play, "Computer Raider", "Enemy", look, 0, false);
    raider.transform().setPosition({0, 0, 1.6f});
    addPlayerBody(raider, true);
    raider.addComponent<Animator>(animations::computerRaider());
    addClipPose(raider, poses::computerRaiderPoses());
    raider.addComponent<LookAt>().setEnabled(false);
    Ref<TeamBRaiderIdenty> picked = raider.addComponent<TeamBRaiderIdenty>();
    Ref<GetPlayerPrefData> set = prefs;
    showRaiderNumber(raider, [set, picked] { return shirtNumber(set->teamBValue, picked->index); });
    auto& aside = raider.addComponent<OwnModelsAside>();
    aside.player = [picked] { return picked->index; };
    aside.otherModelsOf = courtAndBenchModels(rosters, TeamSide::TeamB);
    return raider;
}

// A diamond over a defender's head: shown while the raider is within reach.
GameObject& buildMarker(Scene& scene, GameObject& defender) {
    GameObject& marker = scene.createObject(defender.name() + " Marker", &defender);
    marker.transform().setLocalPosition({0, 2.25f, 0});
    marker.transform().setLocalEulerAngles({45, 0, 45});
    marker.transform().setLocalScale({0.22f, 0.22f, 0.22f});
    marker.addComponent<MeshFilter>("Box");
    auto material = Material::make("Marker", kMarker);
    marker.addComponent<Renderer>(material);
    marker.setActive(false);
    return marker;
}

void wireRaider(TeamBRaiderController& cpu, MatchRosters& r, MatchTurns& t, Score& scoreA,
                Score& scoreB) {
    cpu.pointValue = 1;
    cpu.BonusValue = 1;
    cpu.myRedSelection = r.selectionB;
    cpu.OppoRaidSelection = r.selectionA;
    cpu.playerInScore = t.tallyA;
    cpu.selfPlayerInScore = t.tallyB;
    cpu.gamePlayers = r.courtA;
    cpu.selfGameplayers = r.courtB;
    cpu.playerSelection = t.turns.gameObject();
    cpu.gamePlay = t.playerDefend;
    cpu.playerSelectionS = t.turns;
    cpu.score = scoreB;
    cpu.teamAScore = scoreA;
    cpu.pSelection = t.turns;
    cpu.umpire = t.umpire;
    for (GameObject* d : r.playersA) cpu.players.push_back(*d);
    cpu.teamA = r.benchA;
    cpu.teamB = r.benchB;
    cpu.teamBStanding = r.standingB;
}

}  // namespace

void buildLineBodies(Scene& scene) {
    const std::pair<const char*, const char*> lines[] = {{"Centre Line", "Center"},
                                                         {"Point", "Point"},
                                                         {"Bonus", "Bonus"},
                                                         {"PointB", "PointB"},
                                                         {"BonusB", "BonusB"}};
    for (const auto& [name, tag] : lines) {
        GameObject* line = scene.find(name);
        if (!line) continue;
        // The painted line is flat; its body stands up so a walking figure
        // cannot step over it unnoticed.
        GameObject& body = scene.createObject(std::string(name) + " Body", line);
        body.setTag(tag);
        auto& box = body.addComponent<BoxCollider>();
        box.size = {1, 2, 1};
        box.center = {0, 1, 0};
        box.pushes = false;
    }
}

MatchDefence buildDefence(Scene& scene, GetPlayerPrefData& prefs, MatchRosters& rosters,
                          MatchTurns& turns, Score& scoreA, Score& scoreB, const TeamLook& lookB) {
    GameObject& play = turns.playerDefend;
    GameObject& raiderObject = buildComputerRaider(scene, play, lookB, prefs, rosters);
    auto& dress = raiderObject.addComponent<OppositeTeam>();
    dress.finalPlayerData = prefs;
    dress.players = {raiderObject};
    dress.allPlayerDatabase = rosters.database;
    auto& cpu = raiderObject.addComponent<TeamBRaiderController>();
    wireRaider(cpu, rosters, turns, scoreA, scoreB);
    auto& path = raiderObject.addComponent<ComputerRaidPath>();
    auto& closer = raiderObject.addComponent<RaidCloser>();
    Ref<TeamBRaiderController> raider = cpu;
    closer.isCaught = [raider] { return raider->isCatched; };
    closer.completeRaid = [raider] { raider->RaidComplete(); };
    // After the raid its raider steps back into the computer's line-up,
    // and whoever it put out goes to his seat at once rather than at the
    // player's next raid.
    Ref<SetOppositeRaider> choice = rosters.opposite;
    cpu.raidEnd.add([choice, raider] {
        if (choice->raider) choice->ResetPosition();
        raider->PlayerUpdate();
    });

    auto& group =
        scene.createObject("Team A Group Hold", &play).addComponent<TeamAdefendController>();
    auto& switcher = play.addComponent<PlaySwitch>();
    GameObject& stickObject = ui::object(scene, "Defence Joystick", &play, ui::Anchor::BottomRight,
                                         {-150, -150}, {220, 220});
    auto& stick = stickObject.addComponent<Joystick>();
    auto& steer = stickObject.addComponent<JoystickP>();
    group.joystick = stick;
    for (std::size_t i = 0; i < rosters.playersA.size(); ++i) {
        GameObject& defender = *rosters.playersA[i];
        path.defenders.push_back(defender);
        auto& anim = defender.addComponent<Animator>(animations::playerDefender());
        addClipPose(defender, poses::defenderPoses());
        auto& look = defender.addComponent<LookAt>();
        look.target = raiderObject;
        look.setEnabled(false);
        auto& reach = defender.addComponent<HoldReach>();
        reach.target = raiderObject;
        reach.reach = 1.1f;
        auto& defence = defender.addComponent<TeamADefendPlayer>();
        defence.target = raiderObject;
        defence.tetra = buildMarker(scene, defender);
        defence.holdDistance = 2.4f;
        defence.setEnabled(false);  // on only during the computer's raids
        switcher.turnBehaviours.push_back(defence);
        switcher.hiddenBetweenTurns.push_back(defence.tetra);
        switcher.animated.push_back(defender);
        steer.animators.push_back(anim);
        group.selectedAnims.push_back(anim);
        (i < 2 ? group.leftAnims : i < 5 ? group.centerAnims : group.rightAnims).push_back(anim);
    }
    raiderObject.getComponent<LookAt>()->target = *rosters.playersA[3];
    return {cpu, closer};
}

}  // namespace kr
