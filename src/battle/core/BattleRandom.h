// The battle's own random generator. Battle code that draws (spawn selection, later waves and
// bots' battle choices) draws from here, never from a shared generator, so a battle is repeatable
// for a seed: the generator is seeded once from the game's shared stream (itself seeded by --seed)
// when the battle container creates it. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleRandom final {
public:
    using Inject = platform::di::Inject<>;
    // Seeded from the game's shared generator.
    BattleRandom();
    // Seeded with seed (tests and tools).
    explicit BattleRandom(std::uint64_t seed) : _random(seed) {}
    BattleRandom(const BattleRandom&) = delete;
    BattleRandom& operator=(const BattleRandom&) = delete;

    // A draw in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive) {
        return _random.Range(minInclusive, maxExclusive);
    }
    // A draw in [min, max].
    [[nodiscard]] float Range(float min, float max) { return _random.Range(min, max); }

    // Shuffles items in place so that, with two or more items, none keeps its place (a random
    // cyclic permutation); allocates nothing.
    template <class T>
    void CyclicShuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i);
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
        }
    }

private:
    platform::Random _random;
};

}  // namespace brevok::Gameplays
