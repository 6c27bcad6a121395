/*
 * Sets up the computer's raid on the turn fixture's match and plays it contact by contact.
 * addRaidObjects fills the scene in a fixed order: the raider and his controller come first,
 * because the defenders and markers made after them are appended to the controller's lists, and
 * wireRaider then ties the controller to both sides' line-ups, scores and tallies. A test calls
 * startComputerRaid and then touch or returnRaid, which hand contacts straight to the controller
 * instead of waiting for a physics step.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "defence/TeamADefendPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "raid/AutoOff.h"
#include "raid/LookAt.h"
#include "raid/RaiderIdenty.h"
#include "raid/TeamBRaiderController.h"
#include "tests/match/TurnFixture.h"

namespace kr::test {

// Each trigger leads to the state of its own name, so a test can read a move either as a set
// trigger or as the current state. Idle, Run and Raid loop, while Hold and Fall play once.
inline std::shared_ptr<const AnimatorController> defenderController() {
    auto clip = [](const char* name, bool loop) {
        AnimationClip c;
        c.name = name;
        c.loop = loop;
        return c;
    };
    return AnimatorControllerBuilder()
        .state("Idle", clip("Idle", true))
        .state("Run", clip("Run", true))
        .state("Hold", clip("Hold", false))
        .state("Raid", clip("Raid", true))
        .state("Fall", clip("Fall", false))
        .onTrigger("Idle", "Idle")
        .onTrigger("Run", "Run")
        .onTrigger("Hold", "Hold")
        .onTrigger("Fall", "Fall")
        .onTrigger("Raid", "Raid")
        .floatParameter("Walk")
        .floatParameter("Side Walk")
        .build();
}

// The computer's raid with the player's defence: team A's court players
// carry markers and defence behaviours; the raider, the lines and the
// markers of the court are there to touch.
class ComputerRaidFixture : public TurnFixture {
protected:
    TeamBRaiderController* cpu = nullptr;
    GameObject* raiderObject = nullptr;
    GameObject* gamePlay = nullptr;
    std::vector<GameObject*> markers;
    std::map<std::string, GameObject*> lines;
    Color markerColour{0.2f, 0.8f, 0.3f, 1};

    void addRaidObjects(Scene& s) override {
        // A second build of the scene would otherwise append to the old list and leave pointers
        // into the earlier scene.
        markers.clear();
        lines.clear();
        gamePlay = &s.createObject("Defence Play");
        raiderObject = &s.createObject("Computer Raider", gamePlay);
        raiderObject->transform().setPosition({0, 0, 3});
        raiderObject->addComponent<CapsuleCollider>();
        raiderObject->addComponent<Animator>(defenderController()).setTrigger("Raid");
        auto& raiderLook = raiderObject->addComponent<LookAt>();
        raiderLook.setEnabled(false);
        raiderObject->addComponent<TeamBRaiderIdenty>();  // who raids, as the computer chose
        cpu = &raiderObject->addComponent<TeamBRaiderController>();
        for (const char* tag : {"PointB", "BonusB", "Center", "Player"}) {
            GameObject& line = s.createObject(std::string(tag) + " Line");
            line.setTag(tag);
            line.addComponent<BoxCollider>();
            lines[tag] = &line;
        }
        for (GameObject* defender : a.courtPlayers) addDefence(s, *defender);
        for (int i = 0; i < 2; ++i) {
            GameObject& m = s.createObject("Line Marker " + std::to_string(i));
            m.addComponent<Animator>(standingController("Idle"));
            // Set in advance so that a test can see the end of a raid clear it.
            m.addComponent<AutoOff>().lineTouched = true;
            markers.push_back(&m);
            cpu->scoreLines.push_back(m);
        }
        wireRaider();
    }

    // Needs raiderObject and cpu to be set already. Called in court order, it lists the defenders
    // in cpu->players by the same slots as a.courtPlayers.
    void addDefence(Scene& s, GameObject& defender) {
        defender.setTag("Player");
        defender.addComponent<CapsuleCollider>();
        defender.addComponent<Animator>(defenderController());
        auto& look = defender.addComponent<LookAt>();
        look.target = *raiderObject;
        look.setEnabled(false);
        GameObject& marker = s.createObject("Marker " + defender.name(), &defender);
        marker.addComponent<Renderer>(Material::make("Marker", markerColour));
        auto& defence = defender.addComponent<TeamADefendPlayer>();
        defence.target = *raiderObject;
        defence.tetra = marker;
        defence.holdDistance = 2.0f;
        cpu->players.push_back(defender);
    }

    void wireRaider() {
        cpu->pointValue = 1;
        cpu->BonusValue = 1;
        cpu->own = {*b.selection, *b.court, *b.bench, *b.standing, *tallyB};
        // The empty fourth entry is the standing line-up, which only team B's side gets here.
        cpu->other = {*a.selection, *a.court, *a.bench, {}, *tallyA};
        cpu->turns = *turns;
        cpu->gamePlay = *gamePlay;
        cpu->score = *scoreB;
        cpu->otherScore = *scoreA;
    }

    // The computer's raid begins: its play objects show, the raider walks.
    void startComputerRaid() {
        start(1);
        turns->ContinueToDefend();
        gamePlay->setActive(true);
        frames(1);
    }
    void touch(const char* tag) { touch(*lines.at(tag)); }
    // The raider's collider comes first in the contact, the touched object's second.
    void touch(GameObject& other) {
        Contact contact{
            *raiderObject->getComponent<Collider>(), *other.getComponent<Collider>(), {}, {}};
        engine.scene()->call(*cpu, "contact", [&] { cpu->onContactBegin(contact); });
    }
    // A slot outside the line-up, even a negative one, makes at() throw.
    void touchDefender(int slot) { touch(*a.courtPlayers.at(static_cast<std::size_t>(slot))); }
    // The first Center touch takes the raider across and the second ends the raid, so the lines
    // and then the defenders are touched between them. With both lists empty it plays an empty
    // raid.
    void returnRaid(std::vector<int> defenders = {}, std::vector<const char*> lineTags = {}) {
        touch("Center");
        for (const char* t : lineTags) touch(t);
        for (int d : defenders) touchDefender(d);
        touch("Center");
    }
};

}  // namespace kr::test
