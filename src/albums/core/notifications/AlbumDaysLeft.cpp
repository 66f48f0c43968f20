/*
 * Works in ticks and returns a fraction of days, which reaches zero and then goes negative once
 * the duration has passed.
 */
#include "albums/core/notifications/AlbumDaysLeft.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumRuntimeData.h"

namespace brevok::App::Albums {

double AlbumDaysLeft::At(const AlbumsConfigProvider& config, const AlbumRuntimeData& album,
                         const app::DateTime& time) {
    const int duration =
        config.ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId).DurationInDays;
    const std::int64_t start = album.StartTimestamp().Ticks();
    // For 30 days started at 18:00, 06:00 the next day is 1.25 days after this midnight, leaving
    // 28.75.
    const std::int64_t startMidnight = start - start % app::DateTime::TicksPerDay;
    const double elapsed =
        static_cast<double>(time.Ticks() - startMidnight) / static_cast<double>(app::DateTime::TicksPerDay);
    return static_cast<double>(duration) - elapsed;
}

}  // namespace brevok::App::Albums
