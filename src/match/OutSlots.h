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
// put out, as long as anyone is left.
class OutSlots {
public:
    // Puts out each slot asked for. A slot out already, or no slot at all
    // (-1), gives way to the first slot still in. Returns the slots put
    // out, in the order asked.
    std::vector<int> take(std::span<const int> slots);
    // What a caller that counts asks for: `n` players, whoever is first in.
    static std::vector<int> anyone(int n);

    bool isOut(int slot) const;
    int count() const;

private:
    int firstIn() const;

    std::array<bool, rules::kSquad> out_{};
};

}  // namespace kr
