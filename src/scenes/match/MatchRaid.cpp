/*
 * Builds the raider under the player's raid object, then turns team B's standing court players
 * into his opponents by adding components to them, and last adds what works on both: the spacing,
 * the zones and the closing in. It reads the turns, rosters, scores and level from the parts as it
 * goes, so those must be filled before it runs. The handles it stores under the raid part are for
 * the wiring that follows.
 */
#include "scenes/match/MatchRaid.h"

#include <memory>
#include <string>
#include <vector>

#include "content/CharacterAnimations.h"
#include "content/MovePoses.h"
#include "content/Teams.h"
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
#include "raid/LookAt.h"
#include "raid/PlayerController.h"
#include "raid/RaiderIdenty.h"
#include "raid/RaiderJoystick.h"
#include "raid/TeamBRaiderController.h"
#include "raid/TeamSide.h"
#include "scenes/match/DifficultyTuning.h"
#include "scenes/match/MatchFigures.h"
#include "scenes/match/MatchHud.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/MatchZones.h"
#include "scenes/match/behaviours/BodySpacing.h"
#include "scenes/match/behaviours/ClipPose.h"
#include "scenes/match/behaviours/ClosingIn.h"
#include "scenes/match/behaviours/HoldReach.h"
#include "scenes/match/behaviours/MoveReach.h"
#include "scenes/match/behaviours/OwnModelsAside.h"
#include "scenes/match/behaviours/PlaySwitch.h"
#include "scenes/match/behaviours/RaidCloser.h"
#include "scenes/match/behaviours/RaiderShirt.h"
#include "scenes/match/behaviours/TouchOnTap.h"

namespace kr {

namespace {

// Makes the raider's figure with its body and the components that don't depend on his controller.
// The animator and the controller are added by the caller, which needs the figure first.
GameObject& buildRaiderFigure(Scene& scene, GameObject& play, MatchParts& parts) {
    GameObject& raider = buildFigure(scene, play, "Raider", kTeamATag, parts.setUp.lookA, 0, true);
    raider.transform().setPosition({0, 0, -1.4f});
    addPlayerBody(raider, false, parts.tuning);
    raider.addComponent<Test>();
    parts.raid.picked = raider.addComponent<TeamARaiderIdenty>();
    parts.raid.shirt = addRaiderShirt(raider);
    parts.raid.aside = raider.addComponent<OwnModelsAside>();
    return raider;
}

// The player's raider's fields: whom it scores for and puts out.
void fillRaider(PlayerController& p, MatchParts& parts) {
    // The handles are copied as they are at this moment: a sequencer, score or computer raider put
    // into the parts later would not reach him.
    const MatchParts::Rosters& r = parts.rosters;
    const MatchParts::Turns& t = parts.turns;
    p.pointValue = parts.tuning.raiderOutPoints;
    p.rules = parts.setUp.rules;
    p.BonusValue = parts.tuning.bonusPoints;
    // He raids for team A, so his own sets are A's, and the others' sets and the players he faces
    // are B's.
    p.own = teamSets(parts, TeamSide::TeamA);
    p.other = teamSets(parts, TeamSide::TeamB);
    p.turns = t.sequencer;
    p.gamePlay = t.playerRaid;
    p.score = parts.hud.scoreA;
    p.otherScore = parts.hud.scoreB;
    // The flag picks the side: true for the left hand or leg, false for the right.
    p.leftHand = animations::handClips(true);
    p.rightHand = animations::handClips(false);
    p.leftLeg = animations::legClips(true);
    p.rightLeg = animations::legClips(false);
    p.fall = animations::fallClips();
    p.players = r.playersB;
    p.raiderController = parts.defence.raider;
    p.book = t.book;
}

// The raider's moves show in his pose, and what his hand, foot or dive
// reaches touches as he does, aimed at the defender nearest in reach (a
// tap on one in reach plays the hand touch at him). He turns to face where
// he walks.
MoveReach& addMoves(Scene& scene, GameObject& raiderObject, Animator& anim, MatchParts& parts) {
    ClipPose& pose = addClipPose(raiderObject, poses::raiderPoses());
    pose.facesItsWay = true;
    GameObject& reachObject = scene.createObject("Raider Reach", &raiderObject);
    auto& box = reachObject.addComponent<BoxCollider>();
    // The box doesn't push bodies and starts switched off, so merely standing near a defender
    // isn't a touch.
    box.pushes = false;
    box.setEnabled(false);
    auto& reach = reachObject.addComponent<MoveReach>();
    reach.animator = anim;
    reach.pose = pose;
    // Only a pointer to the table is kept, so the table must outlive the raider.
    reach.reaches = &poses::raiderReaches();
    reach.defenders = parts.rosters.playersB;
    reach.bodyRadius = parts.tuning.bodyRadius;
    reach.depthSeen = parts.tuning.depthSeen;
    // Every defender's tap goes to this one reach, so a tapped touch and a steered one share the
    // same rules.
    for (const Ref<GameObject>& defender : parts.rosters.playersB)
        defender->addComponent<TouchOnTap>().reach = reach;
    return reach;
}

// How far each of team B's defenders may step forward (towards the centre
// line) and back from where it stands.
void limitSteps(TeamBNCPController& ncp, float depth, const MatchTuning& tuning) {
    // Forward is towards smaller z. Each step is cut short at the court's limits: with a depth of
    // 3, a step forward of 1 and a nearest of 2.5, the minimum is max(2.5, 2) = 2.5; with a depth
    // of 5, a step back of 1 and a deepest of 5.5, the maximum is min(5.5, 6) = 5.5.
    ncp.minZPosition = std::max(tuning.nearestToCentre, depth - tuning.stepForward);
    ncp.maxZPosition = std::min(tuning.deepest, depth + tuning.stepBack);
    ncp.canWalkFront = true;
    ncp.canWalkBack = true;
}

// The defenders come for a raider who stays across or goes deep, as eagerly
// as the level has them.
ClosingIn& comeForTheRaider(GameObject& play, GameObject& raider,
                            const std::vector<Ref<GameObject>>& defenders,
                            const DifficultyTuning& level) {
    auto& closing = play.addComponent<ClosingIn>();
    closing.raider = raider;
    // Looks up the state machine each defender already carries, so this must run after they have
    // been added. The list keeps the order of the slots.
    for (const Ref<GameObject>& d : defenders)
        closing.defenders.emplace_back(d->getComponent<TeamBNCPController>());
    closing.lingerSeconds = level.lingerSeconds;
    closing.deepZ = level.deepZ;
    closing.chasers = level.chasers;
    closing.reactSeconds = level.reactSeconds;
    return closing;
}

}  // namespace

void buildRaid(Scene& scene, MatchParts& parts) {
    const MatchTuning& tuning = parts.tuning;
    GameObject& play = *parts.turns.playerRaid;
    GameObject& raiderObject = buildRaiderFigure(scene, play, parts);
    auto base = animations::playerRaider();
    auto& anim = raiderObject.addComponent<Animator>(base);
    auto& raider = raiderObject.addComponent<PlayerController>();
    raider.anim = anim;
    // Built over the same base controller the animator was given, so both start from the same set
    // of states.
    raider.animForVariation = std::make_shared<AnimatorOverrideController>(base);
    fillRaider(raider, parts);
    parts.raid.raider = raider;
    auto& closer = raiderObject.addComponent<RaidCloser>();
    closer.fallTime = tuning.fallSeconds;
    parts.raid.closer = closer;
    parts.raid.reach = addMoves(scene, raiderObject, anim, parts);
    // The reach is made without knowing the controller, so the link is closed here.
    parts.raid.reach->raider = raider;

    // The raid joystick shows with the raid's display.
    Joystick& stick = buildRaidJoystick(scene);
    stick.gameObject().transform().setParent(&parts.turns.raiderUI->transform(), false);
    stick.gameObject().addComponent<RaiderJoystick>().animator = anim;
    stick.gameObject().addComponent<KeyboardStick>();
    // The on-screen stick and the arrow keys share one object, so the raider has a single joystick
    // to read.
    raider.joystick = stick;
    parts.raid.stick = stick;

    auto& switcher = play.addComponent<PlaySwitch>();
    const std::vector<Ref<GameObject>>& defenders = parts.rosters.playersB;
    for (std::size_t i = 0; i < defenders.size(); ++i) {
        GameObject& defender = *defenders[i];
        // The wind-up comes from the chosen difficulty, so the animations are made for this
        // match's level.
        auto& defenderAnim = defender.addComponent<Animator>(
            animations::computerDefender(parts.setUp.level->windUpSeconds));
        addClipPose(defender, poses::defenderPoses());
        auto& look = defender.addComponent<LookAt>();
        look.target = raiderObject;
        // Starts off, and isn't handed to the switch below, unlike the state machine and the grab.
        look.setEnabled(false);
        auto& ncp = defender.addComponent<TeamBNCPController>();
        ncp.target = raiderObject;
        ncp.animator = defenderAnim;
        // The range is measured from where the defender stands now, so the line-up must be in
        // place before the raid is built.
        limitSteps(ncp, defender.transform().position().z, tuning);
        auto& reach = defender.addComponent<HoldReach>();
        reach.target = raiderObject;
        reach.reach = tuning.holdReach;
        // A hold is reported to the state machine unless the slot is a grabber's, which replaces
        // this receiver below.
        reach.receiver = ncp;
        ncp.setEnabled(false);  // on only during the player's raids
        switcher.turnBehaviours.push_back(ncp);
        // With 2 among the grabber slots, the defender at index 2 also gets a grab, which takes
        // over as the receiver of his holds; his state machine stays in the switch's list beside
        // it. A slot past the last defender matches nothing, and one listed twice would add a
        // second grab.
        for (int grabber : tuning.grabberSlots)
            if (static_cast<int>(i) == grabber) {
                auto& grab = defender.addComponent<TeamBDefendPlayer>();
                grab.target = raiderObject;
                grab.setEnabled(false);
                reach.receiver = grab;
                switcher.turnBehaviours.push_back(grab);
            }
        switcher.animated.push_back(defender);
    }
    parts.raid.spacing = spaceTheBodies(play, raiderObject, defenders, tuning);
    buildZones(scene, parts);
    // Comes after the loop because it collects the state machines added there.
    parts.raid.closingIn = comeForTheRaider(play, raiderObject, defenders, *parts.setUp.level);
}

}  // namespace kr
