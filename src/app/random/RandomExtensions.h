// The app's shared random choices: chance tests, weighted picks, random elements and a cyclic
// shuffle, all drawn from one generator so they form one stream.
//
// The generator is made on first use, seeded from a fresh random 128-bit identifier, so every
// run draws differently; Seed restarts the stream for a reproducible run (RunSeed for `--seed`,
// tests). Main thread only: the generator is not synchronised. Code on worker threads draws
// from the generator its caller handed it (platform::Random::ForThisThread, ListHelper).
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace app {

namespace detail {
// The index IndexByWeight picks for the draw r in [0, 1).
int IndexForDraw(std::span<const float> weights, double r);

// The key RandomElementByWeight picks for the draw r in [0, 1). The weights are summed in
// double and rounded to float, the running total kept in float, as the tuned odds expect.
template <class Entries, class Key>
Key KeyForDraw(const Entries& weights, double r, Key defaultValue) {
    double sum = 0.0;
    for (const auto& entry : weights) {
        sum += static_cast<double>(entry.second);
    }
    double target = r * static_cast<double>(static_cast<float>(sum));
    float total = 0.0f;
    for (const auto& entry : weights) {
        total += entry.second;
        if (target <= static_cast<double>(total)) {
            return entry.first;
        }
    }
    return defaultValue;
}
}  // namespace detail

class RandomExtensions {
public:
    // The shared generator.
    [[nodiscard]] static platform::Random& Generator();
    // Restarts the shared stream from seed.
    static void Seed(std::uint64_t seed);
    // A generator of its own for code that draws often (the pity roller, the menu effects),
    // seeded from one draw of the shared stream: the same for a run seed, fresh each run without.
    [[nodiscard]] static platform::Random CreateGenerator();

    // A draw in [0, 1).
    [[nodiscard]] static double NextDouble();
    // A draw in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);

    // True when a draw in [0, 1) is at most chance: always for 1, never for a negative chance.
    [[nodiscard]] static bool TryChance(float chance);

    // An index drawn in proportion to the weights. 0 for an empty array or all-zero weights:
    // the caller must check the array is not empty before using the index.
    [[nodiscard]] static int IndexByWeight(std::span<const float> weights);

    // A key of (key, weight) entries drawn in proportion to the weights, walked in the range's
    // order; defaultValue when there are no entries. All-zero weights give the first key.
    template <class Entries, class Key>
    [[nodiscard]] static Key RandomElementByWeight(const Entries& weights, Key defaultValue);

    // An element at a drawn index; a value-initialised element (no draw) when the sequence is empty.
    template <std::ranges::forward_range Sequence>
    [[nodiscard]] static std::ranges::range_value_t<Sequence> RandomElement(const Sequence& sequence);

    // A shuffled copy in which, with two or more elements, no element keeps its place
    // (a random cyclic permutation); the input is not changed.
    template <std::ranges::input_range Sequence>
    [[nodiscard]] static std::vector<std::ranges::range_value_t<Sequence>> Shuffle(const Sequence& sequence);
};

template <class Entries, class Key>
Key RandomExtensions::RandomElementByWeight(const Entries& weights, Key defaultValue) {
    double r = NextDouble();
    return detail::KeyForDraw(weights, r, std::move(defaultValue));
}

template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> RandomExtensions::RandomElement(const Sequence& sequence) {
    auto count = std::ranges::distance(sequence);
    if (count == 0) {
        return {};
    }
    auto index = Range(0, static_cast<int>(count));
    return *std::ranges::next(std::ranges::begin(sequence), index);
}

template <std::ranges::input_range Sequence>
std::vector<std::ranges::range_value_t<Sequence>> RandomExtensions::Shuffle(const Sequence& sequence) {
    std::vector<std::ranges::range_value_t<Sequence>> result(std::ranges::begin(sequence),
                                                             std::ranges::end(sequence));
    // j stays below i, never equal to it: every element moves (Sattolo's cycle).
    for (auto i = static_cast<int>(result.size()) - 1; i >= 0; --i) {
        int j = Range(0, i);
        std::iter_swap(result.begin() + i, result.begin() + j);
    }
    return result;
}

}  // namespace app
