/*
 * Keeps a flag per slot and a list of the slots in the order they went out. take and bringBack
 * change both together, so the flags answer who is out and how many, while the list answers who
 * went first.
 */
#include "match/OutSlots.h"

#include "content/RuleNumbers.h"

#include <algorithm>

namespace kr {

std::vector<int> OutSlots::take(std::span<const int> slots) {
    std::vector<int> taken;
    for (int slot : slots) {
        // The flag is set within the loop, so a repeated slot also gives way: with nobody out,
        // asking for 2 and 2 puts out 2 and then 0.
        if (slot < 0 || slot >= rules::kSquad || isOut(slot)) slot = firstIn();
        if (slot < 0) break;  // everyone is out
        out_[static_cast<std::size_t>(slot)] = true;
        order_.push_back(slot);
        taken.push_back(slot);
    }
    return taken;
}

std::vector<int> OutSlots::anyone(int n) {
    return std::vector<int>(static_cast<std::size_t>(std::max(n, 0)), -1);
}

std::vector<int> OutSlots::bringBack(std::span<const int> slots) {
    std::vector<int> brought;
    for (int slot : slots) {
        // Skipping slots still in also guarantees that the find below succeeds, since erase needs
        // a real element.
        if (!isOut(slot)) continue;
        out_[static_cast<std::size_t>(slot)] = false;
        order_.erase(std::find(order_.begin(), order_.end(), slot));
        brought.push_back(slot);
    }
    return brought;
}

std::vector<int> OutSlots::firstOut(int n) const {
    // Asking for more than are out gives all of them; a negative n gives none.
    const auto count = std::min(order_.size(), static_cast<std::size_t>(std::max(n, 0)));
    return {order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool OutSlots::isOut(int slot) const {
    return slot >= 0 && slot < rules::kSquad && out_[static_cast<std::size_t>(slot)];
}

int OutSlots::count() const {
    return static_cast<int>(std::count(out_.begin(), out_.end(), true));
}

int OutSlots::firstIn() const {
    const auto* in = std::find(out_.begin(), out_.end(), false);
    return in == out_.end() ? -1 : static_cast<int>(in - out_.begin());
}

}  // namespace kr
