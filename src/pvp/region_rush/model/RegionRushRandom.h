// The race's generator for ids, the rivals' speed factors, skins and shuffles: from the run seed's
// "RegionRush" stream with `--seed`, else from the device clock, so a seeded headless run repeats.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Random.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

// The run's seed (`--seed`) when given; bound by the composition.
struct RegionRushRandomSeed {
    std::optional<std::uint64_t> RunSeed;
};

class RegionRushRandom final {
public:
    using Inject = platform::di::Inject<const RegionRushRandomSeed&>;
    explicit RegionRushRandom(const RegionRushRandomSeed& seed);
    explicit RegionRushRandom(std::uint64_t seed) : _random(seed) {}
    RegionRushRandom(const RegionRushRandom&) = delete;
    RegionRushRandom& operator=(const RegionRushRandom&) = delete;

    // [min, max); min when max is min or below.
    int Range(int min, int max) { return _random.Range(min, max); }
    // [min, max], both ends included.
    float RangeInclusive(float min, float max) { return _random.Range(min, max); }
    // Fisher-Yates in place, no allocation.
    template <class T>
    void Shuffle(T& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(_random.NextBelow(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    platform::Random _random;
};

}  // namespace brevok::RegionRush
