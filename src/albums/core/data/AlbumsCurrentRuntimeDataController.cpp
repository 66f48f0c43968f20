/*
 * Holds the one current album in memory and routes changes to it through storage and events.
 * Whole-album changes replace the held copy and raise DataUpdated, with true for a newly set album
 * and false for a load or an update. Set and sticker flags are written in place and raise only
 * their own event. In each path the memory changes first, then the optional save, then the events,
 * so listeners read the new state.
 */
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"

#include <string>

#include "albums/core/data/AlbumRuntimeDataSaveLoadProvider.h"
#include "albums/core/data/IAlbumRuntimeDataValidator.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums {

int AlbumsCurrentRuntimeDataController::CurrentAlbumNumber() const {
    return _runtimeDataSaveLoadProvider.AlbumNumber();
}

// When nothing is saved or a validator refuses, the held album stays as it was and no event is
// raised.
void AlbumsCurrentRuntimeDataController::Load() {
    AlbumRuntimeData album;
    if (!_runtimeDataSaveLoadProvider.TryLoad(album)) {
        return;
    }
    // All validators must agree, and the first refusal ends the load. The saved record is not
    // cleared then, and CurrentAlbumNumber keeps the refused album's number.
    for (const IAlbumRuntimeDataValidator* validator : _runtimeDataValidators) {
        if (!validator->ValidateRuntimeData(album)) {
            return;
        }
    }
    _currentRuntimeData = std::move(album);
    _hasCurrentAlbumRuntimeData = true;
    DataLoaded.Invoke();
    DataUpdated.Invoke(false);
}

// Does nothing without a current album, so an empty album is never saved as a real one.
void AlbumsCurrentRuntimeDataController::Save(bool autoSave) {
    if (_hasCurrentAlbumRuntimeData) {
        _runtimeDataSaveLoadProvider.Save(_currentRuntimeData, autoSave);
    }
}

void AlbumsCurrentRuntimeDataController::SetCurrentAlbumRuntimeData(AlbumRuntimeData album, bool autoSave) {
    _currentRuntimeData = std::move(album);
    _hasCurrentAlbumRuntimeData = true;
    // Without autoSave the change lives only in memory until a later Save.
    if (autoSave) {
        Save();
    }
    DataUpdated.Invoke(true);
}

void AlbumsCurrentRuntimeDataController::UpdateCurrentAlbumRuntimeData(AlbumRuntimeData album,
                                                                       bool autoSave) {
    if (!_hasCurrentAlbumRuntimeData) {
        platform::Log::Error("AlbumsCurrentRuntimeDataController", "UpdateCurrentAlbumRuntimeData",
                             "there is no current album to update");
        return;
    }
    _currentRuntimeData = std::move(album);
    if (autoSave) {
        Save();
    }
    DataUpdated.Invoke(false);
}

void AlbumsCurrentRuntimeDataController::SetExpiredState(bool isExpired, bool autoSave) {
    // The copy shares its sets with the held album, so replacing the album below loses no sticker
    // flags.
    AlbumRuntimeData album = _currentRuntimeData;
    album.IsExpired = isExpired;
    UpdateCurrentAlbumRuntimeData(std::move(album), autoSave);
    Expired.Invoke();
}

void AlbumsCurrentRuntimeDataController::SetAlbumRewardClaimedState(bool isClaimed, bool autoSave) {
    AlbumRuntimeData album = _currentRuntimeData;
    album.IsRewardClaimed = isClaimed;
    UpdateCurrentAlbumRuntimeData(std::move(album), autoSave);
    AlbumCompleted.Invoke();
}

void AlbumsCurrentRuntimeDataController::SetSetRewardClaimedState(std::string_view setId, bool isClaimed,
                                                                  bool autoSave) {
    // An unknown set throws here, before the save and the event.
    _currentRuntimeData.SetSetRewardClaimedState(setId, isClaimed);
    if (autoSave) {
        Save();
    }
    SetCompleted.Invoke(std::string(setId));
}

void AlbumsCurrentRuntimeDataController::SetStickerUnlockedState(std::string_view setId,
                                                                 std::string_view stickerId, bool isUnlocked,
                                                                 bool autoSave) {
    _currentRuntimeData.SetStickerUnlockedState(setId, stickerId, isUnlocked);
    if (autoSave) {
        Save();
    }
    // Locking a sticker again is saved in the same way but raises no event.
    if (isUnlocked) {
        StickerUnlocked.Invoke(std::string(setId), std::string(stickerId));
    }
}

void AlbumsCurrentRuntimeDataController::SetStickerViewedState(std::string_view setId,
                                                               std::string_view stickerId, bool isViewed,
                                                               bool autoSave) {
    _currentRuntimeData.SetStickerViewedState(setId, stickerId, isViewed);
    if (autoSave) {
        Save();
    }
    StickerViewed.Invoke(std::string(setId), std::string(stickerId));
}

}  // namespace brevok::App::Albums
