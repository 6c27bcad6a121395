/*
 * Builds the turn in which the player defends: the computer's raider with the behaviours that
 * steer and end his raid, then the player's controls on every defender of team A. The raider is
 * made first because the defenders aim at him, and he in turn is given the defenders as they are
 * set up. Each defender's animator is shared by the joystick and the group hold, and PlaySwitch
 * collects what has to change between turns. All of it hangs on the playerDefend object or on the
 * roster's figures.
 */
#include "scenes/match/MatchDefence.h"

#include <string>

#include "content/CharacterAnimations.h"
#include "content/MovePoses.h"
#include "content/Teams.h"
#include "defence/JoystickP.h"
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
#include "raid/LookAt.h"
#include "raid/OppositeTeam.h"
#include "raid/RaiderIdenty.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamBRaiderController.h"
#include "raid/TeamSide.h"
#include "scenes/UiParts.h"
#include "scenes/match/DifficultyTuning.h"
#include "scenes/match/MatchFigures.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/BodySpacing.h"
#include "scenes/match/behaviours/ClipPose.h"
#include "scenes/match/behaviours/ComputerRaidPath.h"
#include "scenes/match/behaviours/HoldReach.h"
#include "scenes/match/behaviours/OwnModelsAside.h"
#include "scenes/match/behaviours/PlaySwitch.h"
#include "scenes/match/behaviours/RaidCloser.h"
#include "scenes/match/behaviours/RaiderShirt.h"

namespace kr {

namespace {

constexpr Color kMarker{0.25f, 0.95f, 0.45f, 1};

GameObject& buildComputerRaider(Scene& scene, GameObject& play, MatchParts& parts) {
    GameObject& raider =
        buildFigure(scene, play, "Computer Raider", kTeamBTag, parts.setUp.lookB, 0, false);
    // He starts 1.6 m from the centre line in team B's half, on his own side.
    raider.transform().setPosition({0, 0, 1.6f});
    addPlayerBody(raider, true, parts.tuning);
    raider.addComponent<Animator>(animations::computerRaider());
    addClipPose(raider, poses::computerRaiderPoses());
    // Off at the start and without a target; buildDefence sets the target once the defenders are
    // ready.
    raider.addComponent<LookAt>().setEnabled(false);
    parts.defence.picked = raider.addComponent<TeamBRaiderIdenty>();
    parts.defence.shirt = addRaiderShirt(raider);
    parts.defence.aside = raider.addComponent<OwnModelsAside>();
    return raider;
}

// A diamond over a defender's head: shown while the raider is within reach.
GameObject& buildMarker(Scene& scene, GameObject& defender) {
    GameObject& marker = scene.createObject(defender.name() + " Marker", &defender);
    // As a child of the defender the marker follows him about, 2.25 m above his feet.
    marker.transform().setLocalPosition({0, 2.25f, 0});
    marker.transform().setLocalEulerAngles({45, 0, 45});
    marker.transform().setLocalScale({0.22f, 0.22f, 0.22f});
    marker.addComponent<MeshFilter>("Box");
    auto material = Material::make("Marker", kMarker);
    marker.addComponent<Renderer>(material);
    // Hidden until the raider comes near. The defender's script holds it as tetra, and the ring at
    // his feet is tied to it as well.
    marker.setActive(false);
    return marker;
}

// The computer raider's fields: whom it scores for and puts out.
void fillRaider(TeamBRaiderController& cpu, MatchParts& parts) {
    // He raids for team B, so own and score are B's while other, otherScore and players are A's.
    // These belong together: swapping just one would mix up the two sides.
    const MatchParts::Rosters& r = parts.rosters;
    const MatchParts::Turns& t = parts.turns;
    cpu.pointValue = parts.tuning.raiderOutPoints;
    cpu.rules = parts.setUp.rules;
    cpu.BonusValue = parts.tuning.bonusPoints;
    cpu.own = teamSets(parts, TeamSide::TeamB);
    cpu.other = teamSets(parts, TeamSide::TeamA);
    cpu.turns = t.sequencer;
    cpu.gamePlay = t.playerDefend;
    cpu.score = parts.hud.scoreB;
    cpu.otherScore = parts.hud.scoreA;
    cpu.players = r.playersA;
    cpu.book = t.book;
}

}  // namespace

// The turn objects, the rosters, the score displays and the chosen level must be in parts before
// this runs.
void buildDefence(Scene& scene, MatchParts& parts) {
    const MatchTuning& tuning = parts.tuning;
    const PlayerDefenceTuning& holding = tuning.playerDefence;
    GameObject& play = *parts.turns.playerDefend;
    GameObject& raiderObject = buildComputerRaider(scene, play, parts);
    auto& dress = raiderObject.addComponent<OppositeTeam>();
    dress.finalPlayerData = parts.setUp.prefs;
    // The list holds the raider alone, so this OppositeTeam is concerned with him and not with the
    // rest of team B.
    dress.players = {raiderObject};
    dress.allPlayerDatabase = parts.rosters.database;
    auto& cpu = raiderObject.addComponent<TeamBRaiderController>();
    fillRaider(cpu, parts);
    parts.defence.raider = cpu;
    auto& path = raiderObject.addComponent<ComputerRaidPath>();
    // How he raids comes from the chosen difficulty, while the fall time and the defenders' reach
    // below come from the match tuning.
    path.mix = parts.setUp.level->computerRaid;
    path.raider = cpu;
    parts.defence.path = path;
    auto& closer = raiderObject.addComponent<RaidCloser>();
    closer.fallTime = tuning.fallSeconds;
    parts.defence.closer = closer;

    auto& group =
        scene.createObject("Team A Group Hold", &play).addComponent<TeamAdefendController>();
    auto& switcher = play.addComponent<PlaySwitch>();
    // A child of the turn's object, so the stick is on screen only while the player defends. Two
    // behaviours go on it: the Joystick, which the group hold reads, and the JoystickP, which is
    // given the defenders' animators.
    GameObject& stickObject = ui::object(scene, "Defence Joystick", &play, ui::Anchor::BottomRight,
                                         {-150, -150}, {220, 220});
    auto& stick = stickObject.addComponent<Joystick>();
    auto& steer = stickObject.addComponent<JoystickP>();
    group.joystick = stick;
    const std::vector<Ref<GameObject>>& defenders = parts.rosters.playersA;
    for (std::size_t i = 0; i < defenders.size(); ++i) {
        GameObject& defender = *defenders[i];
        // Added in roster order, so a place in path.defenders is the same as in playersA.
        path.defenders.push_back(defender);
        auto& anim = defender.addComponent<Animator>(
            animations::playerDefender(holding.runSpeed, holding.setSeconds));
        addClipPose(defender, poses::defenderPoses());
        auto& look = defender.addComponent<LookAt>();
        look.target = raiderObject;
        // Aimed at the raider but switched off, so the defender does not turn to him until
        // something enables it.
        look.setEnabled(false);
        auto& reach = defender.addComponent<HoldReach>();
        reach.target = raiderObject;
        reach.reach = holding.grabReach;
        auto& defence = defender.addComponent<TeamADefendPlayer>();
        defence.holdFrom = holding.holdFrom;
        defence.chaseAfterMiss = holding.chaseAfterMiss;
        defence.target = raiderObject;
        defence.tetra = buildMarker(scene, defender);
        // The marker and the hold have separate distances: this one is defenceMarkerReach, while
        // HoldReach above uses grabReach. Changing one leaves the other as it was.
        defence.holdDistance = tuning.defenceMarkerReach;
        defence.setEnabled(false);  // on only during the computer's raids
        // PlaySwitch needs all three entries for each defender: the script to turn on and off, the
        // marker to hide and the figure whose animation it handles.
        switcher.turnBehaviours.push_back(defence);
        switcher.hiddenBetweenTurns.push_back(defence.tetra);
        switcher.animated.push_back(defender);
        steer.animators.push_back(anim);
        // Every animator joins the whole group and one of three zones by its place: 0 and 1 left,
        // 2 to 4 centre, the rest right. Place 4 fails i < 2 but passes i < 5, so it is centre; a
        // team of seven splits 2, 3, 2.
        group.selectedAnims.push_back(anim);
        (i < 2 ? group.leftAnims : i < 5 ? group.centerAnims : group.rightAnims).push_back(anim);
    }
    // Place 3 is the middle of the centre group, so he faces the heart of the defence. The roster
    // needs at least four players for this.
    raiderObject.getComponent<LookAt>()->target = defenders[3];
    // Done last, as it takes the raider and the full list of defenders.
    parts.defence.spacing = spaceTheBodies(play, raiderObject, defenders, tuning);
}

}  // namespace kr
