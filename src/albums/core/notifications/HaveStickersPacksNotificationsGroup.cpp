/*
 * Decides from live album, queue and grant data whether the slot gets a reminder, storing nothing
 * itself.
 */
#include "albums/core/notifications/HaveStickersPacksNotificationsGroup.h"

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/grants/AlbumsAutoPackGrantController.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"

namespace brevok::App::Albums {

bool HaveStickersPacksNotificationsGroup::IsCanBeScheduled(const app::DateTime& time) const {
    if (!_current.HasCurrentAlbumRuntimeData()) {
        return false;
    }
    // A waiting pack decides alone; the grant check runs only for an empty queue.
    return _queue.HasAny() || _grants.ShouldBeGrant(_current.CurrentRuntimeData(), time);
}

}  // namespace brevok::App::Albums
