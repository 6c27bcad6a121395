#include "raid/RaidBook.h"

#include <algorithm>

#include "content/SettingsKeys.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/store/SettingsStore.h"

namespace kr {

namespace {

// One handler for each kind of note.
template <class... Fs>
struct Each : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Each(Fs...) -> Each<Fs...>;

std::size_t at(TeamSide side) {
    return static_cast<std::size_t>(side);
}
TeamSide other(TeamSide side) {
    return side == TeamSide::TeamA ? TeamSide::TeamB : TeamSide::TeamA;
}

}  // namespace

void RaidBook::note(const RaidNote& what) {
    using namespace raidnote;
    if (const auto* began = std::get_if<Began>(&what)) return begin(*began);
    if (const auto* ended = std::get_if<Ended>(&what)) {
        if (!open_) {  // closed before it began: a raid of that side with nothing in it
            raid_ = {};
            raid_.raiding = ended->raiding;
        }
        raid_.emptyAfter = ended->emptyAfter;
        return close(true);
    }
    if (!open_) return;
    RaidRecord& r = raid_;
    // A defender brought back in this raid came back as its tackle was
    // scored: the raid was decided, and a touch or hold of his as he walks
    // back in is no part of it.
    const auto cameBack = [&](int slot) {
        const std::vector<int>& back = r.back[at(r.defending())];
        return std::find(back.begin(), back.end(), slot) != back.end();
    };
    std::visit(
        Each{[&](const Touched& t) {
                 if (!cameBack(t.slot)) r.touched.push_back(t.slot);
             },
             [&](const Reached& l) { r.line = std::max(r.line, l.line); },
             [&](const Held& h) {
                 r.held = true;
                 if (h.bySlot >= 0 && !cameBack(h.bySlot) &&
                     std::find(r.heldBy.begin(), r.heldBy.end(), h.bySlot) == r.heldBy.end())
                     r.heldBy.push_back(h.bySlot);
             },
             [&](const Out& o) {
                 std::vector<int>& out = r.out[at(o.side)];
                 out.insert(out.end(), o.slots.begin(), o.slots.end());
             },
             [&](const Scored& s) {
                 RaidPoints& p = r.points[at(s.side)];
                 (s.kind == Kind::Touch   ? p.touch
                  : s.kind == Kind::Bonus ? p.bonus
                                          : p.tackle) += s.points;
             },
             [&](const Back& b) {
                 // A side all out already comes back whole.
                 if (rules == Rules::League && r.allOut == b.side) return;
                 std::vector<int>& back = r.back[at(b.side)];
                 back.insert(back.end(), b.slots.begin(), b.slots.end());
             },
             // The all-out check gives the all-out points to the other
             // side, to team B when both sides are out; under League rules
             // the side all out comes back whole.
             [&](const AllOut& a) {
                 if (r.allOut == TeamSide::TeamA) return;
                 if (r.allOut) {
                     r.points[at(other(*r.allOut))].allOut = 0;
                     r.back[at(*r.allOut)].clear();
                 }
                 r.allOut = a.side;
                 r.points[at(other(a.side))].allOut = allOutPoints(rules);
                 if (rules == Rules::League) r.back[at(a.side)] = a.out;
             },
             [&](const TimeUp&) { r.timeUp = true; }, [&](const SuperRaid&) { r.superRaid = true; },
             [&](const SuperTackle&) { r.superTackle = true; }, [](const auto&) {}},
        what);
}

void RaidBook::begin(const raidnote::Began& began) {
    raid_ = {};
    raid_.half = settings().getInt(kHalfKey);
    raid_.clockAtStart = matchClock ? matchClock->timerDuration : 0;
    raid_.raiding = began.raiding;
    raid_.raiderSlot = began.raiderSlot;
    raid_.defendersAtStart = began.defenders;
    raid_.emptyBefore = began.emptyBefore;
    raid_.doOrDie = began.doOrDie;
    open_ = true;
}

void RaidBook::HalfOver() {
    if (!open_) return;
    raid_.unfinished = !raid_.held;
    raid_.emptyAfter = raid_.emptyBefore;  // no return counted it
    close(false);
}

// The score it leaves: the first half's stored totals, this half's, and
// the all-out point the all-out check will add once the raid's end is
// shown (at the half's end the check has added it already).
void RaidBook::close(bool allOutPointDue) {
    open_ = false;
    emptyRaids_[static_cast<std::size_t>(raid_.raiding)] = raid_.emptyAfter;
    const bool second = raid_.half >= 1;  // the second half, or a tie-break after it
    const std::pair<const Ref<Score>*, const char*> sides[] = {{&scoreA, kFirstHalfA.total},
                                                               {&scoreB, kFirstHalfB.total}};
    for (std::size_t s = 0; s < 2; ++s) {
        const Ref<Score>& score = *sides[s].first;
        raid_.score[s] = (second ? settings().getInt(sides[s].second) : 0) +
                         (score ? score->totalScore : 0) +
                         (allOutPointDue ? raid_.points[s].allOut : 0);
    }
    raidOver.raise(raid_);
}

}  // namespace kr
