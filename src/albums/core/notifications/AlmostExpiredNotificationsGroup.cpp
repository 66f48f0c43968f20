/*
 * Lets the reminder be scheduled only for times in the last counted day of an unexpired current
 * album.
 */
#include "albums/core/notifications/AlmostExpiredNotificationsGroup.h"

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/notifications/AlbumDaysLeft.h"

namespace brevok::App::Albums {

bool AlmostExpiredNotificationsGroup::IsCanBeScheduled(const app::DateTime& time) const {
    if (!_current.HasCurrentAlbumRuntimeData()) {
        return false;
    }
    const AlbumRuntimeData album = _current.CurrentRuntimeData();
    if (album.IsExpired) {
        return false;
    }
    const double daysLeft = AlbumDaysLeft::At(_config, album, time);
    // With 30 days, exactly 29 days after the start midnight passes and exactly 30 does not.
    return 0.0 < daysLeft && daysLeft <= 1.0;
}

}  // namespace brevok::App::Albums
