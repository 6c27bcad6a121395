/*
 * Tallies raids as they end and carries the tallies across the scenes of a match. Each MatchStats
 * listens to its scene's RaidBook and keeps its own counts, which it adds to a shared total when
 * destroyed. readResultWithRaids() joins that total with the live counts, so halves already gone
 * and the one in play are each counted once.
 */
#include "selfplay/MatchStats.h"

#include "platform/scene/Scene.h"
#include "raid/RaidBook.h"
#include "scenes/match/behaviours/RaidOutcome.h"

namespace kr {

// A field added to Counts needs a line here as well, or it is lost when a half's counts are added
// to the match's total.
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
    if (auto* book = gameObject().scene().findComponent<RaidBook>())
        book->raidOver.add([this](const RaidRecord& raid) { count(raid); });
}

void MatchStats::onDestroyed() {
    // The total is held by reference and written to here, so it must outlive the scene that owns
    // this object.
    total_.counts += counts_;
}

// A raid the half cut short still counts its touches; how it ended, the
// lines and the outs it would have brought only once it ends.
void MatchStats::count(const RaidRecord& raid) {
    // Counts defenders, not raids: one raid that touched three adds 3.
    counts_.touches += static_cast<int>(raid.touched.size());
    if (raid.held) ++counts_.tackles;
    if (raid.superTackle) ++counts_.superTackles;
    const bool bonus = raid.line == RaidLine::Bonus;
    if (bonus) ++counts_.bonuses;
    // Without this return, a raid cut short before a touch would be counted as empty and entered
    // in a side's tally of endings.
    if (raid.unfinished) return;
    if (!raid.held && raid.touched.empty() && !bonus) ++counts_.emptyRaids;
    if (raid.allOut) ++counts_.allOuts;
    // The player's raid that had to score and ended with him out: neither
    // held nor over a line.
    if (raid.playerRaided() && raid.doOrDie && !raid.held && raid.line == RaidLine::None)
        ++counts_.doOrDieOuts;
    if (raid.superRaid) ++counts_.superRaids;
    (raid.playerRaided() ? counts_.raidsA : counts_.raidsB).count(howItEnded(raid));
}

void printCounts(std::ostream& out, const MatchStats::Counts& c) {
    out << "Raids: " << c.touches << " touches, " << c.bonuses << " bonuses, " << c.emptyRaids
        << " empty raids, " << c.tackles << " tackles, " << c.allOuts << " all-outs, "
        << c.doOrDieOuts << " do-or-die outs, " << c.superRaids << " super raids, "
        << c.superTackles << " super tackles\n";
}

// The two per-side tallies are left out, since they are written with each team instead.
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
    // Works on a copy, so the total of the halves gone stays as it was and the result can be read
    // more than once.
    MatchStats::Counts raids = halvesGone.counts;
    if (const auto* live = scene.findComponent<MatchStats>()) raids += live->counts();
    result.teamA.raids = raids.raidsA;
    result.teamB.raids = raids.raidsB;
    result.autoplay = std::move(autoplay);
    result.events = eventsJson(raids);
    return result;
}

}  // namespace kr
