/*
 * Produces repeatable draws from four 64-bit words of state. A seed is stretched into those words,
 * nextBits() steps them, and both range() overloads map its bits onto the asked range. A queued
 * value is handed out first and leaves the state where it was; setting a seed or a state drops the
 * queues.
 */
#include "platform/core/Random.h"

namespace kr {

namespace {
// Advances x through the reference, so repeated calls from one seed give different words.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::setSeed(std::uint64_t seed) {
    for (auto& word : state_) word = splitmix64(seed);
    queuedInts_.clear();
    queuedFloats_.clear();
}

void Random::setState(const State& state) {
    if (state == State{}) return setSeed(0);
    for (std::size_t i = 0; i < state.size(); ++i) state_[i] = state[i];
    queuedInts_.clear();
    queuedFloats_.clear();
}

std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    // Saved before state_[1] changes; the xors below read words already updated, so their order is
    // part of the sequence.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (!queuedInts_.empty()) {
        // A queued value is returned as it is, without a check against the range.
        const int v = queuedInts_.front();
        queuedInts_.pop_front();
        return v;
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // For a span of 6, limit is UINT64_MAX - 3, a multiple of 6; the few draws from there up would
    // favour the low remainders.
    std::uint64_t bits = nextBits();
    while (bits >= limit) bits = nextBits();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(bits % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    if (!queuedFloats_.empty()) {
        const float v = queuedFloats_.front();
        queuedFloats_.pop_front();
        return v;
    }
    // 24 random bits over 2^24 - 1 steps reach both ends of the range.
    const double unit = static_cast<double>(nextBits() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace kr
