#pragma once

#include <vector>

#include "content/CourtGeometry.h"
#include "match/Rules.h"
#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "raid/RaidBook.h"
#include "raid/TeamSets.h"
#include "raid/TeamSide.h"

namespace kr {

class PlayerSelection;
class Score;

// What both teams' raiders share: a raid's state and hooks, the sets of
// both teams that his outs go to, and how a raid meets the court. The
// centre line starts a raid and, crossed again, ends it; the point and
// bonus lines are noted as reached; each defender touched counts once.
// What differs — a held raider, the raid's end, what a touch does to the
// defender — each raider does his own way.
class Raider : public Behaviour {
public:
    int pointValue = 1;  // the defending side's points for each out of this raider
    int BonusValue = 1;  // his side's points for the bonus line
    bool isPointTaken = false;
    bool isBonusTaken = false;
    bool isBackOnCenter = false;  // the raid is under way: the next centre contact ends it
    bool isCatched = false;
    Hook<> raidStart;
    Hook<> raidEnd;
    Hook<> bonusTaken;
    Hook<> lifeLinetouched;
    Hook<> playerToched;
    Hook<> doOrDieRaid;
    Hook<> superRaid;
    Hook<> superTackle;
    Hook<> umpireSignalled;         // the umpire has signalled for the raid just over
    int emptyRaid = 0;              // carried from raid to raid
    bool everyRaidDoOrDie = false;  // each raid must score, whatever came before (a tie-break)
    int touchedPlayersList = 0;     // different defenders touched in this raid
    TeamSets own;                   // his team's sets
    TeamSets other;                 // the defending team's
    Ref<Score> score;               // his side's points
    Ref<Score> otherScore;          // the defending side's
    Ref<PlayerSelection> turns;     // the turn sequencer his raid's end hands over to
    Ref<GameObject> gamePlay;       // the objects of his turn
    Ref<RaidBook> book;             // where the raid is noted as it goes; empty: nowhere
    std::vector<Ref<GameObject>> players;  // the defenders on court
    std::vector<Ref<GameObject>> scoreLines;
    Vector3 startPosition;     // world, taken before the first frame
    int remainingPlayers = 0;  // defenders on court when he was held
    bool isSuperRaid = false;
    Rules rules = Rules::Classic;  // the match's: what the bonus line and a hold are worth, revival

    int bonusAsIfDefenders = 0;  // the bonus line counts as if this many defended (a tie-break)

    // Whether the bonus line scores in this raid: always under Classic rules,
    // under League only against six or seven defenders as it started (or
    // as many as it counts as).
    bool bonusLineCounts() const;

    void onContactBegin(const Contact& contact) final;
    virtual void Catched() = 0;
    virtual void RaidComplete() = 0;
    // Held by this defender (one of the defending team's seven on court).
    void HeldBy(GameObject& defender);
    void StartRaid() { raidStart.raise(); }

protected:
    // A raider of `side`, who raids the other half: its lines and its
    // defenders are the ones he meets.
    Raider(GameObject& owner, TeamSide side);

    virtual void raidBegan() {}     // as he crosses the centre line
    virtual void raidReturned() {}  // back over it, before the raid closes
    virtual void touchedDefender(GameObject& /*defender*/) {}  // a new defender touched

    // A raid that came back (or never started): the point line clears the
    // empty count, the bonus line scores, and each different defender
    // touched scores and goes out. Returns the slots asked out.
    std::vector<int> scoreReturn(Seats seats);
    // The raider goes out himself, from `slot`, with the defending side's
    // tackle point. A `hold` by few enough defenders is a super tackle,
    // worth one more under League rules.
    void goOut(int slot, Seats seats, bool hold = false);
    int raiderSlot() const;  // his squad slot; -1 when the raider carries no pick
    // As the raid ends, the umpire signals for the side it favours.
    void signalTheUmpire();
    void SuperTakle();
    void tell(const RaidNote& what);
    TeamSide side() const { return side_; }
    TeamSide defending() const {
        return side_ == TeamSide::TeamA ? TeamSide::TeamB : TeamSide::TeamA;
    }

private:
    void touchCenter();
    void touchDefender(GameObject& defender);
    // Under League rules each point a side scores brings back one of its
    // players out, the first out first.
    void revive(const TeamSets& team, TeamSide side, int points);
    bool superTackleNow() const;

    int defendersAtStart_ = 7;  // the defending side's players on court as the raid began

    TeamSide side_;
    court::HalfLines lines_;   // the point and bonus lines of the half he raids
    const char* defenderTag_;  // the defending team's figures
};

}  // namespace kr
