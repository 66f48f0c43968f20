/*
 * Derives the end of the current album from its saved start and its configured duration, without
 * storing it. A changed duration in the configuration therefore moves the end of an album already
 * running.
 */
#include "albums/core/data/AlbumsActivePeriodProvider.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsSystem.h"
#include "app/info/IDateTimeProvider.h"

namespace brevok::App::Albums {

app::DateTime AlbumsActivePeriodProvider::GetEndTime() const {
    const AlbumRuntimeData album = _runtimeDataController.CurrentRuntimeData();
    const AlbumGenData& row =
        _configProvider.ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId);
    // For example, a start of 2025-03-14 09:26:53 and 30 days give 2025-04-13 09:26:53.
    app::DateTime end = album.StartTimestamp();
    // An end past the calendar's range is the last representable moment: the album never ends.
    if (!album.StartTimestamp().TryAddTicks(
            static_cast<std::int64_t>(row.DurationInDays) * app::DateTime::TicksPerDay, end)) {
        end = row.DurationInDays > 0 ? app::DateTime::MaxValue() : app::DateTime::MinValue();
    }
    return end;
}

bool AlbumsActivePeriodProvider::TryGetActiveEndTime(app::DateTime& endTime) const {
    // These checks run before GetEndTime, which looks up a row by the current album's id and so
    // needs an album.
    if (!_system.IsInitialized() || !_system.IsEnabled() ||
        !_runtimeDataController.HasCurrentAlbumRuntimeData() ||
        _runtimeDataController.CurrentRuntimeData().IsExpired) {
        endTime = app::DateTime::MinValue();
        return false;
    }
    endTime = GetEndTime();
    // The comparison is strict: at the exact end moment the album is already over.
    return _dateTimeProvider.Now() < endTime;
}

}  // namespace brevok::App::Albums
