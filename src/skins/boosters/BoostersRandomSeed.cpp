/*
 * Builds the generator for a named stream; without a run seed the name plays no part in the
 * result.
 */
#include "skins/boosters/BoostersRandomSeed.h"

#include "app/random/RandomExtensions.h"

namespace brevok::Boosters {

platform::Random BoostersRandomSeed::CreateGenerator(std::string_view stream) const {
    return RunSeed ? platform::Random(platform::Random::DeriveSeed(*RunSeed, stream))
                   : app::RandomExtensions::CreateGenerator();
}

}  // namespace brevok::Boosters
