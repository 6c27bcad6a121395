#include "scenes/match/behaviours/RaidLog.h"

#include <algorithm>
#include <string>

#include "content/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "raid/RaidBook.h"

namespace kr {

namespace {

// The halves' raids in the settings: each half's count, and each raid,
// numbered on from the first half's through the second's.
constexpr const char* kHalfRaids[] = {"ReportRaids", "ReportRaidsSecond"};
constexpr int kStoredHalves = 2;  // a tie-break's scene is the last: it stores nothing
std::string raidKey(int index) {
    return "ReportRaid" + std::to_string(index);
}
constexpr int kLongestHalf = 200;   // raids of a half kept at most
constexpr int kBiggestScore = 511;  // what nine bits of a stored row hold

// Bits of a stored row, from the lowest: the side, the raider's slot + 1,
// how it ended (5 for cut off), its points, a super tackle, an all-out,
// then both scores.
struct Field {
    int shift;
    int bits;
};
constexpr Field kSide{0, 1}, kSlot{1, 3}, kEnd{4, 3}, kPoints{7, 4}, kSuper{11, 1}, kAllOut{12, 1},
    kScoreA{13, 9}, kScoreB{22, 9};
constexpr int kCutOff = 5;

std::int32_t put(std::int32_t into, Field f, int value) {
    const int most = (1 << f.bits) - 1;
    return into | (std::clamp(value, 0, most) << f.shift);
}
int take(std::int32_t from, Field f) {
    return (from >> f.shift) & ((1 << f.bits) - 1);
}

}  // namespace

// The match scene is built again for each half and for a tie-break: each
// reads back the raids of the halves before it and starts its own half's
// stored list again (the first half every list).
void RaidLog::onBegin() {
    if (book) book->raidOver.add([this](const RaidRecord& raid) { add(raid); });
    half_ = std::max(0, settings().getInt(kHalfKey));
    int index = 0;
    for (int half = 0; half < std::min(half_, kStoredHalves); ++half) {
        const int count = std::clamp(settings().getInt(kHalfRaids[half]), 0, kLongestHalf);
        for (int i = 0; i < count; ++i, ++index)
            rows_.push_back(unpacked(settings().getInt(raidKey(index)), half));
    }
    for (int half = half_; half < kStoredHalves; ++half) settings().setInt(kHalfRaids[half], 0);
    stored_ = index;
}

void RaidLog::add(const RaidRecord& raid) {
    rows_.push_back(rowOf(raid));
    if (half_ >= kStoredHalves) return;
    const int inHalf = static_cast<int>(rows_.size()) - stored_;
    if (inHalf > kLongestHalf) return;
    settings().setInt(raidKey(static_cast<int>(rows_.size()) - 1), packed(rows_.back()));
    settings().setInt(kHalfRaids[half_], inHalf);
}

RaidLog::Row RaidLog::rowOf(const RaidRecord& raid) {
    Row row;
    row.half = raid.half;
    row.raiding = raid.raiding;
    row.raiderSlot = raid.raiderSlot;
    row.end = howItEnded(raid);
    row.cutOff = raid.unfinished;
    row.points = raid.raidPointsOf(raid.raiding);
    row.superTackle = raid.superTackle && raid.held;
    row.allOut = raid.allOut.has_value();
    row.score = raid.score;
    return row;
}

std::int32_t RaidLog::packed(const Row& row) {
    std::int32_t v = 0;
    v = put(v, kSide, row.raiding == TeamSide::TeamB ? 1 : 0);
    v = put(v, kSlot, row.raiderSlot + 1);
    v = put(v, kEnd, row.cutOff ? kCutOff : static_cast<int>(row.end));
    v = put(v, kPoints, row.points);
    v = put(v, kSuper, row.superTackle ? 1 : 0);
    v = put(v, kAllOut, row.allOut ? 1 : 0);
    v = put(v, kScoreA, std::min(row.score[0], kBiggestScore));
    return put(v, kScoreB, std::min(row.score[1], kBiggestScore));
}

// A stored value read back as untrusted: every field in its range.
RaidLog::Row RaidLog::unpacked(std::int32_t value, int half) {
    Row row;
    row.half = half;
    row.raiding = take(value, kSide) ? TeamSide::TeamB : TeamSide::TeamA;
    row.raiderSlot = std::min(take(value, kSlot), 7) - 1;
    const int end = take(value, kEnd);
    row.cutOff = end == kCutOff;
    row.end =
        end <= static_cast<int>(RaidEnd::TimeOut) ? static_cast<RaidEnd>(end) : RaidEnd::Empty;
    row.points = take(value, kPoints);
    row.superTackle = take(value, kSuper) != 0;
    row.allOut = take(value, kAllOut) != 0;
    row.score = {take(value, kScoreA), take(value, kScoreB)};
    return row;
}

}  // namespace kr
