// A signed length of time in 100-nanosecond ticks, the unit of app::DateTime.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Dravik::Quests::Timer {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace Dravik::Quests::Timer
