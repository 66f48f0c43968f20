// The album's daily pack: one per local calendar day after the day of the last one (a new album's
// last one is its start), however many days were missed, queued with the album's new last-issue
// time in one store commit. Main thread only.
#pragma once

#include <string_view>

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::Albums {

class AlbumRuntimeData;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsStickerPackProvider;

class AlbumsPacksDailyGrantMechanic final {
public:
    static constexpr std::string_view Placement = "daily_pack";

    using Inject = platform::di::Inject<AlbumsStickerPackProvider&, AlbumsCurrentRuntimeDataController&,
                                        const AlbumsConfigProvider&, platform::ISettingsStore&>;
    AlbumsPacksDailyGrantMechanic(AlbumsStickerPackProvider& packs,
                                  AlbumsCurrentRuntimeDataController& current,
                                  const AlbumsConfigProvider& config, platform::ISettingsStore& store)
        : _packs(packs), _current(current), _config(config), _store(store) {}
    AlbumsPacksDailyGrantMechanic(const AlbumsPacksDailyGrantMechanic&) = delete;
    AlbumsPacksDailyGrantMechanic& operator=(const AlbumsPacksDailyGrantMechanic&) = delete;

    // now's calendar date is after the last grant's (an unreadable last grant date reads as the minimum).
    [[nodiscard]] static bool ShouldBeGrant(const AlbumRuntimeData& album, const app::DateTime& now);
    // Queues the daily pack and stores now as the last grant date when due; returns whether it was.
    bool TryGrant(AlbumRuntimeData& album, const app::DateTime& now);

private:
    AlbumsStickerPackProvider& _packs;
    AlbumsCurrentRuntimeDataController& _current;
    const AlbumsConfigProvider& _config;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::Albums
