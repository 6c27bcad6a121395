#pragma once

#include <array>
#include <cstdint>
#include <deque>

namespace kr {

// The game's one seedable source of chance. Integers are uniform in [a, b),
// reals in the closed [a, b]. The generator and the mapping to ranges are our
// own (splitmix64 seeding a xoshiro256**), so a seed gives the same draws on
// every compiler and standard library. Tests can queue the next values.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x4b616264ULL) { setSeed(seed); }

    void setSeed(std::uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive
    // when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform real in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // A real in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    // The next integer (or real) draws return these values, in order.
    void queueInt(int value) { queuedInts_.push_back(value); }
    void queueFloat(float value) { queuedFloats_.push_back(value); }

    std::uint64_t nextBits();

    // Where the generator stands: the same state gives the same draws.
    using State = std::array<std::uint64_t, 4>;
    State state() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    // An all-zero state would draw zeros for ever; it is taken as seed 0.
    void setState(const State& state);

private:
    std::uint64_t state_[4] = {};
    std::deque<int> queuedInts_;
    std::deque<float> queuedFloats_;
};

}  // namespace kr
