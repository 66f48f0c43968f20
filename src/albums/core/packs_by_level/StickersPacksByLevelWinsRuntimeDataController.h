// The packs-by-wins progress of the current album: reads it with the current target of the wins
// config, counts campaign wins, catches up the shown count, marks the target's pack claimed and
// moves on to the next target with every counter back at 0 (wins beyond the target are dropped).
// Each change saves the album at once (which commits the store) and raises the album's
// DataUpdated(false). Without a current album, or with an expired one, nothing is read or changed.
// An empty wins config gives no view data (logged once as an error). Main thread only.
#pragma once

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/packs_by_level/StickersPacksByLevelViewData.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {
class AlbumRuntimeData;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::StickersPacksByLevel {

class StickersPacksByLevelWinsRuntimeDataController final {
public:
    using Inject = platform::di::Inject<AlbumsCurrentRuntimeDataController&, const AlbumsConfigProvider&>;
    StickersPacksByLevelWinsRuntimeDataController(AlbumsCurrentRuntimeDataController& current,
                                                  const AlbumsConfigProvider& config)
        : _current(current), _config(config) {}
    StickersPacksByLevelWinsRuntimeDataController(const StickersPacksByLevelWinsRuntimeDataController&) =
        delete;
    StickersPacksByLevelWinsRuntimeDataController& operator=(
        const StickersPacksByLevelWinsRuntimeDataController&) = delete;

    // False without a current album or with an expired one; otherwise a copy of the current album.
    [[nodiscard]] bool TryGetRuntimeData(AlbumRuntimeData& album) const;
    // The current entry's pack and wins with the album's progress; false when TryGetRuntimeData is
    // false or the wins config has no entries.
    [[nodiscard]] bool TryGetViewData(StickersPacksByLevelViewData& viewData) const;
    // The wins config's entry at entryIndex modulo the entry count.
    [[nodiscard]] const StickersPacksByLevelWinsConfig::EntryData& GetEntryConfig(int entryIndex) const;

    // One more win towards the current target.
    void IncWinsCounter();
    // The shown count catches up with the wins; nothing when they are equal.
    void UpdateShowWinsCounter();
    // The progress of viewData with its target's pack claimed.
    void MarkRewardAsClaimed(const StickersPacksByLevelViewData& viewData);
    // The entry after viewData's, with every counter at 0 and nothing claimed.
    void RegenerateWithNextEntryIndex(const StickersPacksByLevelViewData& viewData);

private:
    void ApplyRuntimeData(AlbumRuntimeData album);

    AlbumsCurrentRuntimeDataController& _current;
    const AlbumsConfigProvider& _config;
    mutable bool _emptyConfigLogged = false;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
