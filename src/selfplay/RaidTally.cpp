/*
 * Counts a raid's end once in the total and once under its kind, adds two tallies field by field,
 * and writes the sums as one flat JSON object.
 */
#include "selfplay/RaidTally.h"

namespace kr {

void RaidTally::count(RaidEnd end) {
    ++total;
    // There is no default case: a value outside these five would raise the total alone, and the
    // parts would no longer add up to it.
    switch (end) {
        case RaidEnd::Scored:
            ++scored;
            break;
        case RaidEnd::Empty:
            ++empty;
            break;
        case RaidEnd::Held:
            ++held;
            break;
        case RaidEnd::DoOrDieOut:
            ++doOrDieOut;
            break;
        case RaidEnd::TimeOut:
            ++timeOut;
            break;
    }
}

RaidTally& RaidTally::operator+=(const RaidTally& o) {
    total += o.total;
    scored += o.scored;
    empty += o.empty;
    held += o.held;
    doOrDieOut += o.doOrDieOut;
    timeOut += o.timeOut;
    return *this;
}

std::string RaidTally::json() const {
    auto field = [](const char* name, int value) {
        return std::string("\"") + name + "\":" + std::to_string(value);
    };
    return "{" + field("total", total) + "," + field("scored", scored) + "," +
           field("empty", empty) + "," + field("held", held) + "," +
           field("doOrDieOut", doOrDieOut) + "," + field("timeOut", timeOut) + "}";
}

}  // namespace kr
