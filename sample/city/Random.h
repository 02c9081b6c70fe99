#pragma once

#include <cstdint>

namespace zarvo::sample {

/// The same numbers from the same seed everywhere, which <random>'s distributions do not promise.
/// Draw at most once per expression: compilers evaluate arguments in different orders.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

    bool chance(double probability) { return between(0, 1) < probability; }

    template <class List>
    const auto& pick(const List& list) {
        return list[next() % list.size()];
    }

private:
    std::uint64_t _state;
};

}  // namespace zarvo::sample
