// The run's seed for the boosters' draws: each drawing service derives its generator from it by
// its own stream name, or, without a run seed, takes one from the app's shared stream.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Random.h"

namespace brevok::Boosters {

struct BoostersRandomSeed {
    std::optional<std::uint64_t> RunSeed;
    [[nodiscard]] platform::Random CreateGenerator(std::string_view stream) const;
};

}  // namespace brevok::Boosters
