// The album's start pack: queued once per album, with the album's mark that it was, in one store
// commit (a kill queues it once or not at all). Main thread only.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::Albums {

class AlbumRuntimeData;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsStickerPackProvider;

class AlbumsPacksStartPackGrantMechanic final {
public:
    static constexpr std::string_view Placement = "start_pack";

    using Inject = platform::di::Inject<AlbumsStickerPackProvider&, AlbumsCurrentRuntimeDataController&,
                                        const AlbumsConfigProvider&, platform::ISettingsStore&>;
    AlbumsPacksStartPackGrantMechanic(AlbumsStickerPackProvider& packs,
                                      AlbumsCurrentRuntimeDataController& current,
                                      const AlbumsConfigProvider& config, platform::ISettingsStore& store)
        : _packs(packs), _current(current), _config(config), _store(store) {}
    AlbumsPacksStartPackGrantMechanic(const AlbumsPacksStartPackGrantMechanic&) = delete;
    AlbumsPacksStartPackGrantMechanic& operator=(const AlbumsPacksStartPackGrantMechanic&) = delete;

    [[nodiscard]] static bool ShouldBeGrant(const AlbumRuntimeData& album);
    // Queues the start pack and marks album (and the current album) when it has not had it; false
    // when it had.
    bool TryGrant(AlbumRuntimeData& album);

private:
    AlbumsStickerPackProvider& _packs;
    AlbumsCurrentRuntimeDataController& _current;
    const AlbumsConfigProvider& _config;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::Albums
