/*
 * Joins the start and daily mechanics: ShouldBeGrant only asks their checks, while TryGrant lets
 * both change the album.
 */
#include "albums/core/grants/AlbumsAutoPackGrantController.h"

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/grants/AlbumsPacksDailyGrantMechanic.h"
#include "albums/core/grants/AlbumsPacksStartPackGrantMechanic.h"

namespace brevok::App::Albums {

bool AlbumsAutoPackGrantController::ShouldBeGrant(const AlbumRuntimeData& album,
                                                  const app::DateTime& now) const {
    if (album.IsExpired) {
        return false;
    }
    return AlbumsPacksStartPackGrantMechanic::ShouldBeGrant(album) ||
           AlbumsPacksDailyGrantMechanic::ShouldBeGrant(album, now);
}

bool AlbumsAutoPackGrantController::TryGrant(AlbumRuntimeData& album, const app::DateTime& now) {
    // Both results are taken before the ||, which would otherwise skip the daily pack whenever the
    // start pack was granted.
    const bool start = _start.TryGrant(album);
    const bool daily = _daily.TryGrant(album, now);
    return start || daily;
}

}  // namespace brevok::App::Albums
