#include "selfplay/MatchStats.h"

#include <algorithm>

#include "match/PlayerInScore.h"
#include "platform/scene/Scene.h"
#include "raid/PlayerController.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/behaviours/RaidAftermath.h"

namespace kr {

MatchStats::Counts& MatchStats::Counts::operator+=(const Counts& o) {
    touches += o.touches;
    emptyRaids += o.emptyRaids;
    bonuses += o.bonuses;
    tackles += o.tackles;
    allOuts += o.allOuts;
    doOrDieOuts += o.doOrDieOuts;
    superRaids += o.superRaids;
    superTackles += o.superTackles;
    raidsA += o.raidsA;
    raidsB += o.raidsB;
    return *this;
}

MatchStats::MatchStats(GameObject& owner, MatchStatsTotal& total)
    : Behaviour(owner), total_(total) {}

void MatchStats::onBegin() {
    Scene& scene = gameObject().scene();
    if (auto* p = scene.findComponent<PlayerController>()) {
        p->playerToched.add([this] { ++counts_.touches; });
        p->bonusTaken.add([this] { ++counts_.bonuses; });
        p->catched.add([this] {
            ++counts_.tackles;
            kept_ = true;
        });
        p->superRaid.add([this] { ++counts_.superRaids; });
        p->superTackle.add([this] { ++counts_.superTackles; });
        p->doOrDieRaid.add([this] {
            doOrDie_ = true;
            kept_ = false;
        });
        for (Hook<>* line : {&p->lifeLinetouched, &p->bonusTaken})
            line->add([this] { kept_ = true; });
        p->raidEnd.add([this] { raidOver(); });
        watchForEmpty(*p, playerEndTold_);
    }
    if (auto* c = scene.findComponent<TeamBRaiderController>()) {
        computer_ = *c;
        c->playerToched.add([this] { ++counts_.touches; });
        c->bonusTaken.add([this] { ++counts_.bonuses; });
        c->superRaid.add([this] { ++counts_.superRaids; });
        c->superTackle.add([this] { ++counts_.superTackles; });
        watchForEmpty(*c, computerEndTold_);
    }
    // Each raid over, by how it ended, once its record is whole.
    if (auto* aftermath = scene.findComponent<RaidAftermath>()) {
        Ref<RaidAftermath> a = *aftermath;
        aftermath->raidOver.add([this, a] {
            (a->raid.playerRaided ? counts_.raidsA : counts_.raidsB).count(howItEnded(a->raid));
        });
    }
    // A tally raises all-out on every later out too: count each team once.
    for (PlayerInScore* tally : scene.findComponents<PlayerInScore>()) {
        Ref<PlayerInScore> t = *tally;
        tally->allOut.add([this, t] {
            if (std::find(allOut_.begin(), allOut_.end(), t) != allOut_.end()) return;
            allOut_.push_back(t);
            ++counts_.allOuts;
        });
    }
}

// The computer's raider is held through the defenders' holds, which raise
// no hook of the raider's: watch for it.
void MatchStats::onUpdate() {
    if (!computer_) return;
    if (computer_->isCatched && !computerHeld_) ++counts_.tackles;
    computerHeld_ = computer_->isCatched;
}

void MatchStats::onDestroyed() {
    total_.counts += counts_;
}

template <class Raider>
void MatchStats::watchForEmpty(Raider& raider, bool& told) {
    Ref<Raider> r = raider;
    raider.raidStart.add([&told] { told = false; });
    raider.raidEnd.add([this, r, &told] {
        if (told) return;
        told = true;
        if (!r->isCatched && r->touchedPlayersList == 0 && !r->isBonusTaken) ++counts_.emptyRaids;
    });
}

void MatchStats::raidOver() {
    if (doOrDie_ && !kept_) ++counts_.doOrDieOuts;
    doOrDie_ = false;
    kept_ = false;
}

void printCounts(std::ostream& out, const MatchStats::Counts& c) {
    out << "Raids: " << c.touches << " touches, " << c.bonuses << " bonuses, " << c.emptyRaids
        << " empty raids, " << c.tackles << " tackles, " << c.allOuts << " all-outs, "
        << c.doOrDieOuts << " do-or-die outs, " << c.superRaids << " super raids, "
        << c.superTackles << " super tackles\n";
}

std::string eventsJson(const MatchStats::Counts& c) {
    auto field = [](const char* name, int value) {
        return std::string("\"") + name + "\":" + std::to_string(value);
    };
    return "{" + field("touches", c.touches) + "," + field("bonuses", c.bonuses) + "," +
           field("emptyRaids", c.emptyRaids) + "," + field("tackles", c.tackles) + "," +
           field("allOuts", c.allOuts) + "," + field("doOrDieOuts", c.doOrDieOuts) + "," +
           field("superRaids", c.superRaids) + "," + field("superTackles", c.superTackles) + "}";
}

MatchResult readResultWithRaids(Scene& scene, bool finished, const MatchStatsTotal& halvesGone,
                                std::string autoplay) {
    MatchResult result = readResult(scene, finished);
    MatchStats::Counts raids = halvesGone.counts;
    if (const auto* live = scene.findComponent<MatchStats>()) raids += live->counts();
    result.teamA.raids = raids.raidsA;
    result.teamB.raids = raids.raidsB;
    result.autoplay = std::move(autoplay);
    result.events = eventsJson(raids);
    return result;
}

}  // namespace kr
