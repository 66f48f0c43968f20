// RandomScope: hands a generator to the code this thread runs until the scope
// ends. Worker tasks and parallel batches run inside one, so their draws come
// from their caller (see Random.h). Scopes nest, the innermost wins; a scope
// lives on the stack of the thread that made it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Random.h"

namespace platform {

class RandomScope {
public:
    // Hands in random, which must outlive the scope.
    explicit RandomScope(Random& random);
    // Hands in a generator seeded with seed, built at its first use so work
    // that never draws pays nothing.
    explicit RandomScope(std::uint64_t seed);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

    // The innermost scope's generator on this thread, or null outside every scope.
    [[nodiscard]] static Random* HandedIn();

private:
    Random* _random = nullptr;
    std::optional<Random> _owned;
    std::uint64_t _seed = 0;
    RandomScope* _outer = nullptr;
};

}  // namespace platform
