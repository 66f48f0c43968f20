/*
 * Shifts the system clock from the 1970 epoch to year 1 and from universal to local time.
 */
#include "pvp/matches/random/PvpTools.h"

#include <chrono>
#include <ctime>

namespace brevok::Pvp {

namespace {
// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t EpochDays = 719162;
}  // namespace

std::int64_t PvpTools::CurrentTimeInTicks() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    // tm_gmtoff is in seconds east of universal time, so a zone two hours ahead adds 7200 seconds'
    // worth of ticks.
    return sinceEpoch + (EpochDays * 86400 + local.tm_gmtoff) * TicksPerSecond;
}

}  // namespace brevok::Pvp
