// RunSeed: seeds the app's random sources from the run's seed (`--seed`): the
// shared RandomExtensions stream and ListHelper's list streams, each from a
// stream of its own so they never draw alike. The platform's generators
// follow platform::Random::SetGlobalSeed, which the runner sets from the same
// seed; code on workers draws from what its caller hands in. Without a seed
// every source keeps its own start (fresh identifier, clock ticks). Call it
// before the first draw, on the main thread.
#pragma once

#include <cstdint>

namespace app {

class RunSeed {
public:
    static void Apply(std::uint64_t seed);
};

}  // namespace app
