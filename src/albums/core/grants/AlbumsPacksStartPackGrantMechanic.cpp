#include "albums/core/grants/AlbumsPacksStartPackGrantMechanic.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::Albums {

bool AlbumsPacksStartPackGrantMechanic::ShouldBeGrant(const AlbumRuntimeData& album) {
    return !album.IsStartPackGranted;
}

bool AlbumsPacksStartPackGrantMechanic::TryGrant(AlbumRuntimeData& album) {
    if (!ShouldBeGrant(album)) {
        return false;
    }
    const AlbumGenData& gen = _config.ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId);
    _packs.AddToQueue(gen.StartStickersPackId, Placement, false);
    album.IsStartPackGranted = true;
    _current.UpdateCurrentAlbumRuntimeData(album, false);
    _current.Save(false);
    // The pack and the album's mark in one commit: a kill queues the pack once or not at all.
    _store.Save();
    return true;
}

}  // namespace brevok::App::Albums
