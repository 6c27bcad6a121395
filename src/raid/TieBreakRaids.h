#pragma once

#include <optional>
#include <string>

#include "match/TieBreak.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

namespace kr {

struct RaidRecord;

// The tie-break as a match scene built for one plays it: the count goes on
// from each raid's record, and the board's half title and clock face say
// it is a tie-break and how many raids are left (its clock stands still:
// a tie-break is played by raids, not minutes). The turns follow the
// sequencer's own alternation from the toss, which is how the match began.
class TieBreakRaids : public Behaviour {
public:
    using Behaviour::Behaviour;

    bool playing = false;                   // this scene plays a tie-break
    TeamSide raidsFirst = TeamSide::TeamA;  // the side that raided first in the match
    Ref<Text> halfTitle;                    // the board's "TIE-BREAK", then "GOLDEN RAID"
    Ref<Text> raidsLeft;                    // on the clock face, in its figures' place

    void onCreated() override;
    void RaidOver(const RaidRecord& raid);

    bool decided() const { return tieBreak_ && tieBreak_->decided(); }
    // The tie-break played here; none in a half.
    const TieBreak* tieBreak() const { return tieBreak_ ? &*tieBreak_ : nullptr; }

private:
    void show();

    std::optional<TieBreak> tieBreak_;
};

// What the raids-left line on the clock face says: "10 raids left", ...,
// "1 raid left", "golden raid".
std::string raidsLeftLine(const TieBreak& tieBreak);

}  // namespace kr
