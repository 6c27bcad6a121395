#pragma once

#include <array>
#include <span>
#include <vector>

#include "content/RuleNumbers.h"

namespace kr {

// Which of a set's seven slots are out. A raid names who goes out (the
// defenders it touched, the raider who was held), and each set takes out
// those players' slots; a caller that knows only how many go out takes the
// first slots still in. Either way the count grows by one for each player
// put out, as long as anyone is left. The slots are kept in the order they
// went out, so that a side's players come back the first out first.
class OutSlots {
public:
    // Puts out each slot asked for. A slot out already, or no slot at all
    // (-1), gives way to the first slot still in. Returns the slots put
    // out, in the order asked.
    std::vector<int> take(std::span<const int> slots);
    // What a caller that counts asks for: `n` players, whoever is first in.
    static std::vector<int> anyone(int n);

    // Brings back each of these slots that is out; returns those it brought.
    std::vector<int> bringBack(std::span<const int> slots);
    // The first `n` slots out, in the order they went out.
    std::vector<int> firstOut(int n) const;

    bool isOut(int slot) const;
    int count() const;

private:
    int firstIn() const;

    std::array<bool, rules::kSquad> out_{};
    std::vector<int> order_;  // the slots out, the first to go first
};

}  // namespace kr
