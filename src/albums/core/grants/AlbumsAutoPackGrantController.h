// The packs that come without any action: the album's start pack, then its daily pack, each queued
// and recorded on the album in one store commit. The caller checks that the album is not expired.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumRuntimeData;
class AlbumsPacksDailyGrantMechanic;
class AlbumsPacksStartPackGrantMechanic;

class AlbumsAutoPackGrantController final {
public:
    using Inject = platform::di::Inject<AlbumsPacksStartPackGrantMechanic&, AlbumsPacksDailyGrantMechanic&>;
    AlbumsAutoPackGrantController(AlbumsPacksStartPackGrantMechanic& start,
                                  AlbumsPacksDailyGrantMechanic& daily)
        : _start(start), _daily(daily) {}
    AlbumsAutoPackGrantController(const AlbumsAutoPackGrantController&) = delete;
    AlbumsAutoPackGrantController& operator=(const AlbumsAutoPackGrantController&) = delete;

    // False for an expired album; else whether a start or daily pack would be granted at now.
    [[nodiscard]] bool ShouldBeGrant(const AlbumRuntimeData& album, const app::DateTime& now) const;
    // The start mechanic, then the daily one on the album as the first left it; true when either
    // granted.
    bool TryGrant(AlbumRuntimeData& album, const app::DateTime& now);

private:
    AlbumsPacksStartPackGrantMechanic& _start;
    AlbumsPacksDailyGrantMechanic& _daily;
};

}  // namespace brevok::App::Albums
