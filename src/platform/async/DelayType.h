// Which clock a delay counts on.
#pragma once

#include <cstdint>

namespace platform {

// Scaled follows Clock::Time (stands still while the time scale is 0);
// Unscaled follows Clock::UnscaledTime (a frame longer than
// Clock::MaximumDeltaTime counts as that long).
enum class DelayType : std::uint8_t { Scaled, Unscaled };

}  // namespace platform
