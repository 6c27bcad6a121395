#pragma once

#include <array>
#include <variant>
#include <vector>

#include "match/Rules.h"
#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "raid/RaidRecord.h"

namespace kr {

class Score;
class Timer;

// What a raider tells the book as his raid goes, one note at a time.
namespace raidnote {
struct Began {
    TeamSide raiding;
    int raiderSlot;
    int defenders;    // the defending side's players on the mat
    int emptyBefore;  // the raiding side's empty raids in a row
    bool doOrDie;
};
struct Touched {
    int slot;
};
struct Reached {
    RaidLine line;
};
struct Held {
    int bySlot;  // -1 when the hold came from no defender in the squad
};
struct Out {
    TeamSide side;
    std::vector<int> slots;
};
enum class Kind { Touch, Bonus, Tackle };
struct Scored {
    TeamSide side;
    Kind kind;
    int points;
};
struct Back {
    TeamSide side;
    std::vector<int> slots;  // brought back in, the first out first
};
struct AllOut {
    TeamSide side;
    std::vector<int> out;  // the side's players, in the order they went out
};
struct TimeUp {};
struct SuperRaid {};
struct SuperTackle {};
struct Ended {
    TeamSide raiding;
    int emptyAfter;
};
}  // namespace raidnote

using RaidNote =
    std::variant<raidnote::Began, raidnote::Touched, raidnote::Reached, raidnote::Held,
                 raidnote::Out, raidnote::Scored, raidnote::Back, raidnote::AllOut,
                 raidnote::TimeUp, raidnote::SuperRaid, raidnote::SuperTackle, raidnote::Ended>;

// The match's raid record, one raid at a time: the raiders, the raid clock
// and the out tallies note what happens as it happens, and once the raid is
// over — its raider's end of raid done, or the half's end taking it with
// it — raidOver hands the whole record to whoever reads it.
class RaidBook : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Timer> matchClock;  // the clock the raid's start is read from
    Ref<Score> scoreA;      // the half's scores; the first half's are stored
    Ref<Score> scoreB;
    // What an all-out is worth to the other side, and whether the side all
    // out comes back whole (League) or the half ends (Classic).
    Rules rules = Rules::Classic;
    Hook<const RaidRecord&> raidOver;  // once for each raid, as it is over

    void note(const RaidNote& what);
    // The half is over, and so is a raid still on: a held raid as if its
    // fall had closed it, another as unfinished.
    void HalfOver();

    bool open() const { return open_; }
    // A side's empty raids in a row, as its last raid over left them.
    int emptyRaidsOf(TeamSide side) const { return emptyRaids_[static_cast<std::size_t>(side)]; }
    const RaidRecord& current() const { return raid_; }  // the raid on, or the last one over
private:
    void begin(const raidnote::Began& began);
    void close(bool allOutPointDue);

    RaidRecord raid_;
    bool open_ = false;
    std::array<int, 2> emptyRaids_{};
};

}  // namespace kr
