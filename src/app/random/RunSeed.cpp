/*
 * Splits the run's seed in two by deriving under a different name for each source. The names are
 * part of the derivation, so keep them stable for repeatable runs.
 */
#include "app/random/RunSeed.h"

#include "app/collections/ListHelper.h"
#include "app/random/RandomExtensions.h"
#include "platform/core/Random.h"

namespace app {

void RunSeed::Apply(std::uint64_t seed) {
    RandomExtensions::Seed(platform::Random::DeriveSeed(seed, "RandomExtensions"));
    ListHelper::Seed(platform::Random::DeriveSeed(seed, "ListHelper"));
}

}  // namespace app
