/*
 * Turns the record of one raid into a single line of JSON, built by appending text in a fixed
 * order of keys. Small helpers each return a finished JSON value, quotes and brackets included,
 * and raidEventLine joins them. The strings written are fixed words, so nothing needs escaping.
 */
#include "selfplay/RaidEventLine.h"

#include <algorithm>
#include <cmath>

namespace kr {

namespace {

const char* sideName(TeamSide side) {
    return side == TeamSide::TeamA ? "\"A\"" : "\"B\"";
}

const char* lineName(RaidLine line) {
    switch (line) {
        case RaidLine::Point:
            return "\"point\"";
        case RaidLine::Bonus:
            return "\"bonus\"";
        case RaidLine::None:
            break;
    }
    // Outside the switch, so that a value without a case also yields a valid word.
    return "\"none\"";
}

// Seconds to the hundredth, without trailing zeros: 287.5, 12, 0.03. The
// hundredths are counted whole, so every build writes the same digits.
std::string seconds(float value) {
    // 287.456 becomes 28746 hundredths, written as 287 and then .46. Negative times are raised to
    // 0.
    const long long hundredths = std::max(0LL, std::llround(static_cast<double>(value) * 100.0));
    std::string s = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest == 0) return s;
    // The tens digit is written even when it is 0, so 3 hundredths give 0.03 and not 0.3.
    s += '.' + std::to_string(rest / 10);
    if (rest % 10 != 0) s += std::to_string(rest % 10);
    return s;
}

std::string slots(const std::vector<int>& list) {
    std::string s = "[";
    for (std::size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + std::to_string(list[i]);
    return s + "]";
}

// {"A":…,"B":…} from one value for each side.
template <class Each>
std::string bySide(Each each) {
    // A is written before B, and `each` is called once for each side.
    return std::string("{\"A\":") + each(TeamSide::TeamA) + ",\"B\":" + each(TeamSide::TeamB) + "}";
}

std::string points(const RaidPoints& p) {
    return "{\"touch\":" + std::to_string(p.touch) + ",\"bonus\":" + std::to_string(p.bonus) +
           ",\"tackle\":" + std::to_string(p.tackle) + ",\"allout\":" + std::to_string(p.allOut) +
           "}";
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string raidEventLine(const RaidRecord& raid) {
    const auto at = [](TeamSide side) { return static_cast<std::size_t>(side); };
    // The record counts halves from 0, so 1 is added for the reader.
    std::string s = "{\"half\":" + std::to_string(raid.half + 1);
    s += ",\"clock\":" + seconds(raid.clockAtStart);
    s += std::string(",\"side\":") + sideName(raid.raiding);
    // Any negative slot means no pick and is written as a bare null.
    s += ",\"raider\":" + (raid.raiderSlot < 0 ? "null" : std::to_string(raid.raiderSlot));
    s += ",\"defenders\":" + std::to_string(raid.defendersAtStart);
    s += ",\"touched\":" + slots(raid.touched) + ",\"heldBy\":" + slots(raid.heldBy);
    s += std::string(",\"line\":") + lineName(raid.line);
    s += ",\"emptyBefore\":" + std::to_string(raid.emptyBefore);
    s += ",\"emptyAfter\":" + std::to_string(raid.emptyAfter);
    s += ",\"doOrDie\":" + boolean(raid.doOrDie);
    s += ",\"points\":" + bySide([&](TeamSide side) { return points(raid.pointsOf(side)); });
    s += ",\"out\":" + bySide([&](TeamSide side) { return slots(raid.out[at(side)]); });
    s += ",\"revived\":" + bySide([&](TeamSide side) { return slots(raid.back[at(side)]); });
    s += std::string(",\"allOut\":") + (raid.allOut ? sideName(*raid.allOut) : "null");
    s +=
        ",\"score\":" + bySide([&](TeamSide side) { return std::to_string(raid.score[at(side)]); });
    return s + "}";
}

}  // namespace kr
