/*
 * Changes the progress by copy, edit and write back: each mutator gets a copy of the album from
 * TryGetRuntimeData, edits its PacksByWins and hands the whole album to ApplyRuntimeData. Counting
 * and catching up start from the album's own progress, while claiming and advancing start from the
 * view data the caller passes in. That view data normally comes from TryGetViewData, which joins
 * the progress with the configured target.
 */
#include "albums/core/packs_by_level/StickersPacksByLevelWinsRuntimeDataController.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums::StickersPacksByLevel {

bool StickersPacksByLevelWinsRuntimeDataController::TryGetRuntimeData(AlbumRuntimeData& album) const {
    if (!_current.HasCurrentAlbumRuntimeData()) {
        return false;
    }
    AlbumRuntimeData current = _current.CurrentRuntimeData();
    // The expiry test runs on a local copy, so album is assigned only when the result is true.
    if (current.IsExpired) {
        return false;
    }
    album = std::move(current);
    return true;
}

bool StickersPacksByLevelWinsRuntimeDataController::TryGetViewData(
    StickersPacksByLevelViewData& viewData) const {
    AlbumRuntimeData album;
    if (!TryGetRuntimeData(album)) {
        return false;
    }
    // This must come before GetEntryConfig, because an index modulo zero entries has no value.
    if (_config.ConfigsContainer().StickersPacksByLevelWinsConfig().EntriesCount() == 0) {
        // The flag is mutable so that this const method can set it; repeated queries then log the
        // error once per controller.
        if (!_emptyConfigLogged) {
            _emptyConfigLogged = true;
            platform::Log::Error("StickersPacksByLevelWinsRuntimeDataController", "TryGetViewData",
                                 "the packs-by-wins config (album_configs packsByWins, sheet page "
                                 "pack_by_wins) has no entries; no progress is shown or paid");
        }
        return false;
    }
    // EntryIndex keeps growing and is wrapped only on lookup: with three entries, index 4 reads
    // the entry at 1.
    const StickersPacksByLevelWinsConfig::EntryData& entry = GetEntryConfig(album.PacksByWins.EntryIndex);
    viewData = {entry.RewardPackId, entry.LevelWins, album.PacksByWins};
    return true;
}

const StickersPacksByLevelWinsConfig::EntryData&
StickersPacksByLevelWinsRuntimeDataController::GetEntryConfig(int entryIndex) const {
    return _config.ConfigsContainer().StickersPacksByLevelWinsConfig().GetData(entryIndex);
}

void StickersPacksByLevelWinsRuntimeDataController::IncWinsCounter() {
    AlbumRuntimeData album;
    if (!TryGetRuntimeData(album)) {
        return;
    }
    // The count is not capped at the target, so a sixth win on a target of five is stored as 6.
    ++album.PacksByWins.WinsCounter;
    ApplyRuntimeData(std::move(album));
}

void StickersPacksByLevelWinsRuntimeDataController::UpdateShowWinsCounter() {
    AlbumRuntimeData album;
    // Equal counters return early, which avoids a save and an update event for no change.
    if (!TryGetRuntimeData(album) || album.PacksByWins.ShowWinsCounter == album.PacksByWins.WinsCounter) {
        return;
    }
    album.PacksByWins.ShowWinsCounter = album.PacksByWins.WinsCounter;
    ApplyRuntimeData(std::move(album));
}

void StickersPacksByLevelWinsRuntimeDataController::MarkRewardAsClaimed(
    const StickersPacksByLevelViewData& viewData) {
    AlbumRuntimeData album;
    if (!TryGetRuntimeData(album)) {
        return;
    }
    // The whole progress is replaced by the snapshot, not just the flag, so viewData has to be
    // current: a snapshot with 5 wins written over an album with 6 stores 5.
    album.PacksByWins = viewData.RuntimeData;
    album.PacksByWins.IsRewardClaimed = true;
    ApplyRuntimeData(std::move(album));
}

void StickersPacksByLevelWinsRuntimeDataController::RegenerateWithNextEntryIndex(
    const StickersPacksByLevelViewData& viewData) {
    AlbumRuntimeData album;
    if (!TryGetRuntimeData(album)) {
        return;
    }
    // The next index comes from viewData, not from the album, so repeating the call with the same
    // view data does not skip an entry: index 4 gives 5 both times.
    album.PacksByWins = {viewData.RuntimeData.EntryIndex + 1, 0, 0, false};
    ApplyRuntimeData(std::move(album));
}

void StickersPacksByLevelWinsRuntimeDataController::ApplyRuntimeData(AlbumRuntimeData album) {
    _current.UpdateCurrentAlbumRuntimeData(std::move(album), true);
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
