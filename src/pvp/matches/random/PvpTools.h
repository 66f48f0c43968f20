// The PvP data's clock: the local date-time in 100-nanosecond ticks since 1 January of year 1, the
// time every last-game field holds. Tests derive a manual clock from it. Main thread only.
#pragma once

#include <cstdint>

namespace brevok::Pvp {

class PvpTools {
public:
    virtual ~PvpTools() = default;
    // Ticks per second.
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // The local time (not universal time) in ticks.
    [[nodiscard]] virtual std::int64_t CurrentTimeInTicks() const;
};

}  // namespace brevok::Pvp
