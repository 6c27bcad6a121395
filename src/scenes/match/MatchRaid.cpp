#include "scenes/match/MatchRaid.h"

#include <memory>
#include <string>
#include <vector>

#include "content/CharacterAnimations.h"
#include "content/MovePoses.h"
#include "content/Teams.h"
#include "defence/LookAt.h"
#include "defence/TeamBDefendPlayer.h"
#include "defence/TeamBNCPController.h"
#include "defence/Test.h"
#include "match/GetPlayerPrefData.h"
#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/input/KeyboardStick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RootMotionBody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Joystick.h"
#include "raid/PlayerController.h"
#include "raid/RaiderIdenty.h"
#include "raid/RaiderJoystick.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/behaviours/ClipPose.h"
#include "scenes/behaviours/HoldReach.h"
#include "scenes/behaviours/MoveReach.h"
#include "scenes/behaviours/OwnModelsAside.h"
#include "scenes/behaviours/PlaySwitch.h"
#include "scenes/behaviours/RaidCloser.h"
#include "scenes/match/MatchDefence.h"
#include "scenes/match/MatchHud.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchTurns.h"
#include "scenes/match/MatchZones.h"

namespace kr {

namespace {

// Team B's defenders that hold by their own single grab as well.
constexpr int kGrabbers[] = {2, 4};

GameObject& buildRaiderFigure(Scene& scene, GameObject& play, const TeamLook& look,
                              GetPlayerPrefData& prefs, const MatchRosters& rosters) {
    GameObject& raider = buildFigure(scene, play, "Raider", "Player", look, 0, true);
    raider.transform().setPosition({0, 0, -1.4f});
    addPlayerBody(raider, false);
    raider.addComponent<Test>();
    Ref<TeamARaiderIdenty> picked = raider.addComponent<TeamARaiderIdenty>();
    Ref<GetPlayerPrefData> set = prefs;
    showRaiderNumber(raider, [set, picked] { return shirtNumber(set->teamAValue, picked->index); });
    auto& aside = raider.addComponent<OwnModelsAside>();
    aside.player = [picked] { return picked->index; };
    aside.otherModelsOf = courtAndBenchModels(rosters, TeamSide::TeamA);
    return raider;
}

void wireRaider(PlayerController& p, MatchRosters& r, MatchTurns& t, Score& scoreA, Score& scoreB,
                MatchDefence& defence) {
    p.pointValue = 1;
    p.BonusValue = 1;
    p.myRedSelection = r.selectionA;
    p.OppoRaidSelection = r.selectionB;
    p.playerSelection = t.turns.gameObject();
    p.gamePlay = t.playerRaid;
    p.playerSelectionS = t.turns;
    p.playerInScore = t.tallyB;
    p.selfPlayerInScore = t.tallyA;
    p.gamePlayPlayers = r.courtB;
    p.selfGameplayers = r.courtA;
    p.score = scoreA;
    p.teamBScore = scoreB;
    p.leftHand = animations::handClips(true);
    p.rightHand = animations::handClips(false);
    p.leftLeg = animations::legClips(true);
    p.rightLeg = animations::legClips(false);
    p.fall = animations::fallClips();
    for (GameObject* d : r.playersB) p.players.push_back(*d);
    p.umpire = t.umpire;
    p.teamA = r.benchA;
    p.teamB = r.benchB;
    p.teamBStanding = r.standingB;
    p.raiderController = defence.raider;
}

// The raider's moves show in his pose, and what his hand, foot or dive
// reaches touches as he does.
void addMoves(Scene& scene, GameObject& raiderObject, PlayerController& raider, Animator& anim) {
    addClipPose(raiderObject, poses::raiderPoses());
    GameObject& reachObject = scene.createObject("Raider Reach", &raiderObject);
    auto& box = reachObject.addComponent<BoxCollider>();
    box.pushes = false;
    box.setEnabled(false);
    auto& reach = reachObject.addComponent<MoveReach>();
    reach.animator = anim;
    reach.reaches = &poses::raiderReaches();
    Ref<PlayerController> p = raider;
    reach.touched = [p](const Contact& contact) { p->onContactBegin(contact); };
    reach.held = [p] { return p->isCatched; };
}

// How far each of team B's defenders may step forward (towards the centre
// line) and back from where it stands.
void limitSteps(TeamBNCPController& ncp, float depth) {
    ncp.minZPosition = std::max(1.2f, depth - 1.5f);
    ncp.maxZPosition = std::min(6.1f, depth + 0.9f);
    ncp.canWalkFront = true;
    ncp.canWalkBack = true;
}

}  // namespace

MatchRaid buildRaid(Scene& scene, GetPlayerPrefData& prefs, MatchRosters& rosters,
                    MatchTurns& turns, Score& scoreA, Score& scoreB, MatchDefence& defence,
                    const TeamLook& lookA) {
    GameObject& play = turns.playerRaid;
    GameObject& raiderObject = buildRaiderFigure(scene, play, lookA, prefs, rosters);
    auto base = animations::playerRaider();
    auto& anim = raiderObject.addComponent<Animator>(base);
    auto& raider = raiderObject.addComponent<PlayerController>();
    raider.anim = anim;
    raider.animForVariation = std::make_shared<AnimatorOverrideController>(base);
    wireRaider(raider, rosters, turns, scoreA, scoreB, defence);
    auto& closer = raiderObject.addComponent<RaidCloser>();
    Ref<PlayerController> p = raider;
    closer.isCaught = [p] { return p->isCatched; };
    closer.completeRaid = [p] { p->RaidComplete(); };
    addMoves(scene, raiderObject, raider, anim);

    // The raid joystick shows with the raid's display.
    Joystick& stick = buildRaidJoystick(scene);
    stick.gameObject().transform().setParent(&turns.raiderUI.transform(), false);
    stick.gameObject().addComponent<RaiderJoystick>().animator = anim;
    stick.gameObject().addComponent<KeyboardStick>();
    raider.joystick = stick;

    auto& switcher = play.addComponent<PlaySwitch>();
    for (std::size_t i = 0; i < rosters.playersB.size(); ++i) {
        GameObject& defender = *rosters.playersB[i];
        auto& defenderAnim = defender.addComponent<Animator>(animations::computerDefender());
        addClipPose(defender, poses::defenderPoses());
        auto& look = defender.addComponent<LookAt>();
        look.target = raiderObject;
        look.setEnabled(false);
        auto& ncp = defender.addComponent<TeamBNCPController>();
        ncp.target = raiderObject;
        ncp.animator = defenderAnim;
        limitSteps(ncp, defender.transform().position().z);
        auto& reach = defender.addComponent<HoldReach>();
        reach.target = raiderObject;
        reach.reach = 1.1f;
        reach.receiver = ncp;
        ncp.setEnabled(false);  // on only during the player's raids
        switcher.turnBehaviours.push_back(ncp);
        for (int grabber : kGrabbers)
            if (static_cast<int>(i) == grabber) {
                auto& grab = defender.addComponent<TeamBDefendPlayer>();
                grab.target = raiderObject;
                grab.setEnabled(false);
                reach.receiver = grab;
                switcher.turnBehaviours.push_back(grab);
            }
        switcher.animated.push_back(defender);
    }
    buildZones(scene, play, rosters.playersB, raiderObject, stick);
    return {raider, closer};
}

}  // namespace kr
