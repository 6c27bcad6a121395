/*
 * Turns a raider's contacts with the court into the course of a raid. Line contacts set flags,
 * defender contacts add to a count, and the centre line either opens a raid or closes it through
 * RaidComplete. Derived raiders settle a raid with two methods: scoreReturn scores a return from
 * those flags and the count, and goOut sends the raider himself out for tackle points. Both put
 * players out before reviving anyone, and both tell the book each step.
 */
#include "raid/Raider.h"

#include <algorithm>

#include "content/RuleNumbers.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "platform/core/Device.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Require.h"
#include "platform/scene/Services.h"
#include "raid/GamePlayPlayers.h"
#include "raid/Identy.h"
#include "raid/OnCourt.h"
#include "raid/RaiderIdenty.h"

namespace kr {

Raider::Raider(GameObject& owner, TeamSide side)
    : Behaviour(owner),
      side_(side),
      lines_(side == TeamSide::TeamA ? court::kHalfB : court::kHalfA),
      defenderTag_(teamTag(side == TeamSide::TeamA ? TeamSide::TeamB : TeamSide::TeamA)) {}

void Raider::onContactBegin(const Contact& contact) {
    GameObject& other = contact.gameObject();
    if (other.compareTag(lines_.point)) {
        lifeLinetouched.raise();
        isPointTaken = true;
        tell(raidnote::Reached{RaidLine::Point});
    } else if (other.compareTag(lines_.bonus)) {
        bonusTaken.raise();
        isBonusTaken = true;
        tell(raidnote::Reached{RaidLine::Bonus});
    } else if (other.compareTag(court::kCentreTag)) {
        touchCenter();
    }
    if (other.compareTag(defenderTag_)) touchDefender(other);
}

void Raider::touchCenter() {
    if (isBackOnCenter) {
        // The flag still stands while raidReturned runs and is down before RaidComplete, so the
        // next centre contact opens a new raid.
        raidReturned();
        isBackOnCenter = false;
        RaidComplete();
        return;
    }
    // A raid that must score whatever came before starts as a third empty
    // raid would: failing, its raider goes out as on any do-or-die raid.
    if (everyRaidDoOrDie) emptyRaid = rules::kEmptyRaidsOut - 1;
    defendersAtStart_ = standingCount(players);
    // Began goes ahead of raidStart because the book drops a touch, line or hold noted while no
    // raid is open.
    tell(raidnote::Began{side_, raiderSlot(), defendersAtStart_, emptyRaid,
                         emptyRaid == rules::kEmptyRaidsOut - 1});
    raidStart.raise();
    isSuperRaid = false;
    isBackOnCenter = true;
    raidBegan();
}

void Raider::touchDefender(GameObject& defender) {
    Identy& identy = requireComponent<Identy>(defender);
    if (identy.isTouched) return;
    tell(raidnote::Touched{other.court->slotOfPlayer(defender)});
    playerToched.raise();
    ++touchedPlayersList;
    identy.isTouched = true;
    touchedDefender(defender);
    services().device().vibrate(Buzz::Short);
}

std::vector<int> Raider::scoreReturn(Seats seats) {
    if (isPointTaken) emptyRaid = 0;
    if (isBonusTaken && bonusLineCounts()) {
        score->Raid(BonusValue);
        tell(raidnote::Scored{side_, raidnote::Kind::Bonus, BonusValue});
    } else {
        ++emptyRaid;
    }
    const int n = touchedPlayersList;
    if (n == 0) return {};
    // The count decides how many go out; the touches say who.
    std::vector<int> out = other.court->touchedSlots();
    // With n = 3 and touched slots {4, 1} the list becomes {4, 1, -1}; the -1 holds a place for an
    // out with no slot named.
    out.resize(static_cast<std::size_t>(n), -1);
    tell(raidnote::Out{defending(), putOut(other, out, seats)});
    score->Raid(n);
    tell(raidnote::Scored{side_, raidnote::Kind::Touch, n});
    revive(own, side_, n);
    if (n >= rules::kSuperRaidTouches) {
        isSuperRaid = true;
        tell(raidnote::SuperRaid{});
    }
    return out;
}

void Raider::goOut(int slot, Seats seats, bool hold) {
    // The mat is counted as the hold lands, before a point brings anyone back.
    const bool super = hold && superTackleNow();
    if (hold) SuperTakle();
    // With pointValue 1, a super tackle under League rules gives 2, and revive below then asks for
    // two defenders back; under Classic it stays 1.
    const int points = super && rules == Rules::League ? pointValue + 1 : pointValue;
    otherScore->TacklePoint(points);
    tell(raidnote::Scored{defending(), raidnote::Kind::Tackle, points});
    const int out[] = {slot};
    tell(raidnote::Out{side_, putOut(own, out, seats)});
    revive(other, defending(), points);
}

bool Raider::bonusLineCounts() const {
    // With 4 defenders at the start and bonusAsIfDefenders 7, the larger number, 7, is compared,
    // so the bonus line can score against a depleted side.
    return rules == Rules::Classic ||
           std::max(defendersAtStart_, bonusAsIfDefenders) >= rules::kBonusLineDefenders;
}

void Raider::revive(const TeamSets& team, TeamSide side, int points) {
    if (rules != Rules::League || points <= 0) return;
    const std::vector<int> back = bringBack(team, points);
    if (!back.empty()) tell(raidnote::Back{side, back});
}

bool Raider::superTackleNow() const {
    return standingCount(players) <= rules::kSuperTackleDefenders;
}

void Raider::signalTheUmpire() {
    // Reads isCatched and isPointTaken as the raid left them, so clear them only afterwards; with
    // no side favoured, neither Replay nor the hook runs.
    if (const std::optional<TeamSide> s = umpireSignal(side_, isCatched, isPointTaken)) {
        turns->Replay(*s == TeamSide::TeamA ? 0 : 1);
        umpireSignalled.raise();
    }
}

void Raider::HeldBy(GameObject& defender) {
    // The hold is noted before Catched, which may end the raid and close the book to it.
    tell(raidnote::Held{other.court->slotOfPlayer(defender)});
    Catched();
}

int Raider::raiderSlot() const {
    const int* picked = nullptr;
    if (side_ == TeamSide::TeamA) {
        if (const auto* a = gameObject().getComponent<TeamARaiderIdenty>()) picked = &a->index;
    } else if (const auto* b = gameObject().getComponent<TeamBRaiderIdenty>()) {
        picked = &b->index;
    }
    return picked ? own.court->slotOf(*picked) : -1;
}

void Raider::SuperTakle() {
    remainingPlayers = standingCount(players);
    if (superTackleNow()) {
        tell(raidnote::SuperTackle{});
        superTackle.raise();
    }
}

void Raider::tell(const RaidNote& what) {
    if (book) book->note(what);
}

}  // namespace kr
