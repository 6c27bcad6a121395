#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "defence/NCPStates.h"
#include "defence/TeamBNCPController.h"
#include "defence/Test.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "raid/AutoOff.h"
#include "raid/LookAt.h"
#include "raid/PlayerController.h"
#include "raid/RaiderIdenty.h"
#include "raid/TeamBRaiderController.h"
#include "tests/match/TurnFixture.h"

namespace kr::test {

inline AnimationClip clipNamed(const std::string& name, bool loop = false) {
    AnimationClip clip;
    clip.name = name;
    clip.loop = loop;
    return clip;
}

// A figure whose triggers lead nowhere: a fired trigger stays set until the
// test takes it, so tests see exactly what was fired.
inline std::shared_ptr<const AnimatorController> figureController() {
    AnimatorControllerBuilder builder;
    builder.state("Stand", clipNamed("Stand", true));
    for (const char* t : {"Idle", "Front", "Back", "Run", "Hold", "Fall", "Hand", "Leg"})
        builder.trigger(t);
    return builder.floatParameter("Walk").floatParameter("Side Walk").build();
}

// The raider's moves, with the three clip slots its variations replace.
inline std::shared_ptr<const AnimatorController> raiderMoves() {
    return AnimatorControllerBuilder()
        .state("Move", clipNamed("Move", true))
        .state("Hand", clipNamed("Hand"))
        .exitTo("Move")
        .state("Kick", clipNamed("Kick"))
        .exitTo("Move")
        .state("Fall", clipNamed("Fall"))
        .onTrigger("Idle", "Move")
        .onTrigger("Hand", "Hand", Reentry::Restart)
        .onTrigger("Leg", "Kick", Reentry::Restart)
        .onTrigger("Fall", "Fall")
        .floatParameter("Walk")
        .floatParameter("Side Walk")
        .build();
}

// Whether `trigger` was fired since the last look; takes it off.
inline bool took(Animator& anim, const char* trigger) {
    const bool set = anim.isTriggerSet(trigger);
    if (set) anim.resetTrigger(trigger);
    return set;
}

// The kind of state a defender runs: "Idle", "Front", "Back", "Hold", "Run" or "none".
inline std::string stateOf(const TeamBNCPController& defender) {
    const IState* s = defender.stateMachine.currentlyRunningState.get();
    if (dynamic_cast<const NCPIdle*>(s)) return "Idle";
    if (dynamic_cast<const NCPFront*>(s)) return "Front";
    if (dynamic_cast<const NCPBack*>(s)) return "Back";
    if (dynamic_cast<const NCPHold*>(s)) return "Hold";
    if (dynamic_cast<const NCPRun*>(s)) return "Run";
    return "none";
}

// The player's raid against team B's state-machine defenders: the raider
// (named "Raider", tagged "Player") among the raid's play objects, its
// joystick, the lines to touch, the line markers, and the computer's raider
// whose waiting outs show at each player raid. Contacts are delivered by
// hand; the physics step is off unless a test turns it on, so figures placed
// close together touch only when a test says so.
class PlayerRaidFixture : public TurnFixture {
protected:
    static constexpr Vector3 kRaiderStart{0, 0, -2};
    static constexpr float kFigureRadius = 0.3f;  // metres

    PlayerController* player = nullptr;
    GameObject* raiderObject = nullptr;
    Animator* raiderAnim = nullptr;
    Rigidbody* body = nullptr;
    Joystick* stick = nullptr;
    TeamBRaiderController* cpu = nullptr;
    std::vector<GameObject*> markers;
    std::map<std::string, GameObject*> lines;
    std::shared_ptr<AnimatorOverrideController> variations;

    PlayerRaidFixture() { engine.setPhysics(nullptr); }
    // Nothing a test did by hand may have failed quietly in a step.
    void TearDown() override {
        for (const Log::Line& line : engine.log().lines())
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }

    void addRaidObjects(Scene& s) override {
        markers.clear();
        lines.clear();
        addRaider(s);
        for (const char* tag : {"Center", "Point", "Bonus"}) {
            GameObject& line = s.createObject(std::string(tag) + " Line");
            line.setTag(tag);
            line.transform().setPosition({0, -20, 0});  // out of every figure's way
            line.addComponent<BoxCollider>();
            lines[tag] = &line;
        }
        for (std::size_t i = 0; i < b.courtPlayers.size(); ++i) addDefender(*b.courtPlayers[i], i);
        for (int i = 0; i < 2; ++i) {
            GameObject& m = s.createObject("Line Marker " + std::to_string(i));
            m.addComponent<Animator>(standingController("Idle"));
            m.addComponent<AutoOff>().lineTouched = true;
            markers.push_back(&m);
            player->scoreLines.push_back(m);
        }
        GameObject& cpuObject = shown(s, "Computer Raider", false);
        cpu = &cpuObject.addComponent<TeamBRaiderController>();
        cpu->own = {*b.selection, *b.court, *b.bench, *b.standing, *tallyB};
        cpu->other = {*a.selection, *a.court, *a.bench, {}, *tallyA};
        wirePlayer();
    }

    void addRaider(Scene& s) {
        variations = std::make_shared<AnimatorOverrideController>(raiderMoves());
        raiderObject = &s.createObject("Raider", playerRaid);
        raiderObject->setTag("Player");
        raiderObject->transform().setPosition(kRaiderStart);
        raiderObject->addComponent<CapsuleCollider>().radius = kFigureRadius;
        body = &raiderObject->addComponent<Rigidbody>();
        body->useGravity = false;
        body->freezeRotation = true;
        raiderAnim = &raiderObject->addComponent<Animator>();
        raiderObject->addComponent<kr::Test>();
        raiderObject->addComponent<TeamARaiderIdenty>();  // who raids, as the player picked
        player = &raiderObject->addComponent<PlayerController>();
        stick = &s.createObject("Raid Stick").addComponent<Joystick>();
    }

    // Team B's court players stand in a row deep in their half.
    void addDefender(GameObject& defender, std::size_t slot) {
        defender.setTag("Enemy");
        defender.transform().setPosition({static_cast<float>(slot) - 3, 0, 6});
        defender.addComponent<CapsuleCollider>().radius = kFigureRadius;
        auto& anim = defender.addComponent<Animator>(figureController());
        auto& look = defender.addComponent<LookAt>();
        look.target = *raiderObject;
        look.setEnabled(false);
        auto& ncp = defender.addComponent<TeamBNCPController>();
        ncp.target = *raiderObject;
        ncp.animator = anim;
        ncp.minZPosition = 2;
        ncp.maxZPosition = 6.5f;
        player->players.push_back(defender);
    }

    void wirePlayer() {
        player->pointValue = 2;
        player->BonusValue = 3;
        player->own = {*a.selection, *a.court, *a.bench, {}, *tallyA};
        player->other = {*b.selection, *b.court, *b.bench, *b.standing, *tallyB};
        player->turns = *turns;
        player->gamePlay = *playerRaid;
        player->score = *scoreA;
        player->otherScore = *scoreB;
        player->anim = *raiderAnim;
        player->animForVariation = variations;
        player->leftHand = {clipNamed("Left Hand A"), clipNamed("Left Hand B")};
        player->rightHand = {clipNamed("Right Hand A"), clipNamed("Right Hand B")};
        player->leftLeg = {clipNamed("Left Kick A"), clipNamed("Left Kick B")};
        player->rightLeg = {clipNamed("Right Kick A"), clipNamed("Right Kick B")};
        player->fall = {clipNamed("Fall A"), clipNamed("Fall B"), clipNamed("Fall C")};
        player->joystick = *stick;
        player->raiderController = *cpu;
    }

    // The player's raid begins: the raid's play objects, with the raider, show.
    void startPlayerRaid() {
        start(0);
        turns->ContinueToRaid();
        frames(1);
    }
    // The next player raid, after the computer's turn.
    void nextPlayerRaid() {
        turns->ContinueToRaid();
        frames(1);
    }

    GameObject& defender(int slot) { return *b.courtPlayers.at(static_cast<std::size_t>(slot)); }
    TeamBNCPController& ncp(int slot) { return *defender(slot).getComponent<TeamBNCPController>(); }
    Animator& defenderAnim(int slot) { return *defender(slot).getComponent<Animator>(); }
    Collider& raiderCollider() { return *raiderObject->getComponent<Collider>(); }

    void touch(const char* tag) { touch(*lines.at(tag)); }
    void touch(GameObject& other) {
        Contact contact{raiderCollider(), *other.getComponent<Collider>(), {}, {}};
        engine.scene()->call(*player, "contact", [&] { player->onContactBegin(contact); });
    }
    void touchDefender(int slot) { touch(defender(slot)); }
    void returnRaid(std::vector<int> defenders = {}, std::vector<const char*> lineTags = {}) {
        touch("Center");
        for (const char* t : lineTags) touch(t);
        for (int d : defenders) touchDefender(d);
        touch("Center");
    }
    // Calls a public operation as a hook would: errors go to the log.
    void call(Behaviour& behaviour, const std::function<void()>& operation) {
        engine.scene()->call(behaviour, "operation", operation);
    }

    // The joystick held at `value` (x right, y up), or released.
    void holdStick(Vector2 value) { stick->beginDrag(Rect{-1, -1, 2, 2}, {value.x, -value.y}); }
    void releaseStick() { stick->endDrag(); }

    // The umpire's signal this raid: "Right" (team A), "Left" (team B) or "".
    std::string umpireSignal() {
        if (took(*umpireAnim, "Right")) return "Right";
        if (took(*umpireAnim, "Left")) return "Left";
        return "";
    }
};

}  // namespace kr::test
