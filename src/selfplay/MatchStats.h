#pragma once

#include <ostream>
#include <string>

#include "platform/scene/Behaviour.h"
#include "raid/RaidRecord.h"
#include "selfplay/MatchResult.h"
#include "selfplay/RaidTally.h"

namespace kr {

// Counts what happened in the match's raids, from each raid's record, for a
// terminal's summary and for tuning the play: touches, bonuses, empty
// raids, tackles, all-outs, do-or-die outs, super raids and super tackles,
// both sides together.
class MatchStats : public Behaviour {
public:
    // Adds this half's counts to `total` when the half's scene goes.
    MatchStats(GameObject& owner, struct MatchStatsTotal& total);

    struct Counts {
        int touches = 0;
        int bonuses = 0;
        int emptyRaids = 0;  // raids that ended with nothing: no touch, no bonus, not held
        int tackles = 0;
        int allOuts = 0;
        int doOrDieOuts = 0;
        int superRaids = 0;
        int superTackles = 0;
        RaidTally raidsA;  // the player's raids, by how each ended
        RaidTally raidsB;  // the computer's
        Counts& operator+=(const Counts& o);
    };

    void onBegin() override;
    void onDestroyed() override;
    const Counts& counts() const { return counts_; }
    // One raid over, as the raid book hands it over.
    void count(const RaidRecord& raid);

private:
    Counts counts_;
    MatchStatsTotal& total_;
};

struct MatchStatsTotal {
    MatchStats::Counts counts;
};

void printCounts(std::ostream& out, const MatchStats::Counts& c);
// {"touches":…,"bonuses":…,"emptyRaids":…,"tackles":…,"allOuts":…,"doOrDieOuts":…,
// "superRaids":…,"superTackles":…}: both sides' events together.
std::string eventsJson(const MatchStats::Counts& c);

// The match's result as `readResult` reads it, with both sides' raids and
// their events: those of the halves gone (`halvesGone`) and the live
// half's, counted by the MatchStats on `scene`; and who played the
// player's side.
MatchResult readResultWithRaids(Scene& scene, bool finished, const MatchStatsTotal& halvesGone,
                                std::string autoplay);

}  // namespace kr
