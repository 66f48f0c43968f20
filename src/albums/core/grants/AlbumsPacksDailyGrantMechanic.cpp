#include "albums/core/grants/AlbumsPacksDailyGrantMechanic.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::Albums {

namespace {

// Wall-clock ticks: whole days count calendar dates.
std::int64_t CalendarDay(const app::DateTime& dateTime) {
    return dateTime.Ticks() / app::DateTime::TicksPerDay;
}

}  // namespace

bool AlbumsPacksDailyGrantMechanic::ShouldBeGrant(const AlbumRuntimeData& album, const app::DateTime& now) {
    return CalendarDay(now) > CalendarDay(album.DailyPackData.LastDailyPackIssueDate());
}

bool AlbumsPacksDailyGrantMechanic::TryGrant(AlbumRuntimeData& album, const app::DateTime& now) {
    if (!ShouldBeGrant(album, now)) {
        return false;
    }
    const AlbumGenData& gen = _config.ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId);
    _packs.AddToQueue(gen.DailyStickersPackId, Placement, false);
    album.DailyPackData.SetLastDailyPackIssueDate(now);
    _current.UpdateCurrentAlbumRuntimeData(album, false);
    _current.Save(false);
    // The pack and the new last grant date in one commit: a kill queues today's pack once or not at all.
    _store.Save();
    return true;
}

}  // namespace brevok::App::Albums
