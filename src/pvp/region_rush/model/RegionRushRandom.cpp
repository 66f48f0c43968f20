/*
 * Seeds the generator once, at construction.
 */
#include "pvp/region_rush/model/RegionRushRandom.h"

#include "app/time/DateTime.h"

namespace brevok::RegionRush {

// The test is whether a seed is present, not its value, so a run seed of 0 still selects the
// derived stream and not the clock.
RegionRushRandom::RegionRushRandom(const RegionRushRandomSeed& seed)
    : _random(seed.RunSeed ? platform::Random::DeriveSeed(*seed.RunSeed, "RegionRush")
                           : static_cast<std::uint64_t>(app::DateTime::UtcNow().Ticks())) {}

}  // namespace brevok::RegionRush
