#include "raid/Raider.h"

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

Raider::Raider(GameObject& owner, TeamSide side, Tags tags)
    : Behaviour(owner), side_(side), tags_(tags) {}

void Raider::onContactBegin(const Contact& contact) {
    GameObject& other = contact.gameObject();
    if (other.compareTag(tags_.point)) {
        lifeLinetouched.raise();
        isPointTaken = true;
        tell(raidnote::Reached{RaidLine::Point});
    } else if (other.compareTag(tags_.bonus)) {
        bonusTaken.raise();
        isBonusTaken = true;
        tell(raidnote::Reached{RaidLine::Bonus});
    } else if (other.compareTag("Center")) {
        touchCenter();
    }
    if (other.compareTag(tags_.defender)) touchDefender(other);
}

void Raider::touchCenter() {
    if (isBackOnCenter) {
        raidReturned();
        isBackOnCenter = false;
        RaidComplete();
        return;
    }
    tell(raidnote::Began{side_, raiderSlot(), standingCount(players), emptyRaid,
                         emptyRaid == kEmptyRaidsOut - 1});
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
    if (isBonusTaken) {
        score->Raid(BonusValue);
        tell(raidnote::Scored{side_, raidnote::Kind::Bonus, BonusValue});
    } else {
        ++emptyRaid;
    }
    const int n = touchedPlayersList;
    if (n == 0) return {};
    // The count decides how many go out; the touches say who.
    std::vector<int> out = other.court->touchedSlots();
    out.resize(static_cast<std::size_t>(n), -1);
    tell(raidnote::Out{defending(), putOut(other, out, seats)});
    score->Raid(n);
    tell(raidnote::Scored{side_, raidnote::Kind::Touch, n});
    if (n >= kSuperRaidTouches) {
        isSuperRaid = true;
        tell(raidnote::SuperRaid{});
    }
    return out;
}

void Raider::goOut(int slot, Seats seats) {
    otherScore->TacklePoint(pointValue);
    tell(raidnote::Scored{defending(), raidnote::Kind::Tackle, pointValue});
    const int out[] = {slot};
    tell(raidnote::Out{side_, putOut(own, out, seats)});
}

void Raider::signalTheUmpire() {
    if (const std::optional<TeamSide> s = umpireSignal(side_, isCatched, isPointTaken)) {
        turns->Replay(*s == TeamSide::TeamA ? 0 : 1);
        umpireSignalled.raise();
    }
}

void Raider::HeldBy(GameObject& defender) {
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
    if (remainingPlayers <= kSuperTackleDefenders) {
        tell(raidnote::SuperTackle{});
        superTackle.raise();
    }
}

void Raider::tell(const RaidNote& what) {
    if (book) book->note(what);
}

}  // namespace kr
