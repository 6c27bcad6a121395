#pragma once

#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class RaidSelection;

class OutPlayers;

class GamePlayPlayers;

class Score;

class PlayerInScore;

class PlayerSelection;

// The computer's raider: reacts to its contacts on the way into team A's
// half and back, and applies the raid's outcome — touch and bonus points
// for team B, team A's players out, the empty-raid count with the out on
// the third, the tackle point for team A when held — then hands the turn
// back to the player.
class TeamBRaiderController : public Behaviour {
public:
    using Behaviour::Behaviour;

    int pointValue = 1;
    int BonusValue = 1;
    bool isPointTaken = false;
    bool isBonusTaken = false;
    bool isBackOnCenter = false;
    bool isCatched = false;
    Hook<> raidStart;
    Hook<> raidEnd;
    Hook<> bonusTaken;
    Hook<> lifeLinetouched;
    Hook<> playerToched;
    Hook<> doOrDieRaid;
    Hook<> superRaid;
    Hook<> superTackle;
    int emptyRaid = 0;
    Ref<RaidSelection> myRedSelection;
    Ref<RaidSelection> OppoRaidSelection;
    Ref<PlayerInScore> playerInScore;
    Ref<PlayerInScore> selfPlayerInScore;
    Ref<GamePlayPlayers> gamePlayers;
    Ref<GamePlayPlayers> selfGameplayers;
    int touchedPlayersList = 0;
    int templist = 0;              // team A's players out, waiting for their bench seats
    std::vector<int> waitingOuts;  // their slots
    Ref<GameObject> playerSelection;
    Ref<GameObject> gamePlay;
    Ref<PlayerSelection> playerSelectionS;
    Vector3 startPosition;
    Ref<Score> score;
    Ref<Score> teamAScore;
    Ref<PlayerSelection> pSelection;
    Ref<GameObject> umpire;
    Ref<Behaviour> umpireController;
    Ref<Behaviour> umpireCamera;
    std::vector<Ref<GameObject>> players;
    int remainingPlayers = 0;
    bool isSuperRaid = false;
    bool raidOut = false;
    bool canPlayerOff = false;  // the held raider waits for his bench seat
    int heldSlot = -1;          // his slot
    std::vector<Ref<GameObject>> scoreLines;
    Ref<OutPlayers> teamA;
    Ref<OutPlayers> teamB;
    Ref<OutPlayers> teamBStanding;

    void onBegin() override;
    void onContactBegin(const Contact& contact) override;

    void Catched();
    void RaidComplete();
    void ResetPlayer();
    void PlayerUpdate();
    void CalculateClosePlayers();
    void StartRaidP();
    void StartRaid() { raidStart.raise(); }
    void Release() {}

private:
    void touchDefender(GameObject& defender);
    int raiderSlot() const;  // his squad slot; -1 when the raider carries no pick
    void SuperTakle();
};

}  // namespace kr
