// Holds the one current album, writes it through the save/load provider and announces every change:
// DataLoaded then DataUpdated(false) after a valid saved album was loaded, DataUpdated(true) when a
// new album is set, DataUpdated(false) after an update, and the flag events of the setters. Once an
// album is current it is only replaced or updated, never removed during a run.
//
// A change with autoSave writes the album and commits the store at once; without, it changes memory
// only. A step that must keep a grant and its mark together (an opened pack, a claimed reward) makes
// its changes without autoSave, then writes the album with Save(false) beside its other keys and
// commits them all with one Save of the store. Events are raised synchronously inside
// the call, in the order documented per method. Main thread.
#pragma once

#include <string_view>
#include <vector>

#include "albums/core/data/AlbumRuntimeData.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumRuntimeDataSaveLoadProvider;
class IAlbumRuntimeDataValidator;

class AlbumsCurrentRuntimeDataController final {
public:
    using Inject =
        platform::di::Inject<AlbumRuntimeDataSaveLoadProvider&, std::vector<IAlbumRuntimeDataValidator*>>;
    AlbumsCurrentRuntimeDataController(AlbumRuntimeDataSaveLoadProvider& saveLoadProvider,
                                       std::vector<IAlbumRuntimeDataValidator*> validators)
        : _runtimeDataSaveLoadProvider(saveLoadProvider), _runtimeDataValidators(std::move(validators)) {}
    AlbumsCurrentRuntimeDataController(const AlbumsCurrentRuntimeDataController&) = delete;
    AlbumsCurrentRuntimeDataController& operator=(const AlbumsCurrentRuntimeDataController&) = delete;

    [[nodiscard]] bool HasCurrentAlbumRuntimeData() const { return _hasCurrentAlbumRuntimeData; }
    // A copy of the current album (the empty album while there is none); it shares the current
    // album's set and sticker lists.
    [[nodiscard]] AlbumRuntimeData CurrentRuntimeData() const { return _currentRuntimeData; }
    // The number of the album last saved or loaded (also one a validator refused); 0 for none.
    [[nodiscard]] int CurrentAlbumNumber() const;

    // Loads the saved album; it becomes current only when every validator accepts it.
    void Load();
    // Writes the current album when there is one (committing the store when autoSave); nothing otherwise.
    void Save(bool autoSave = true);
    // Makes album current, saves it when autoSave, then DataUpdated(true).
    void SetCurrentAlbumRuntimeData(AlbumRuntimeData album, bool autoSave);
    // Replaces the current album, saves when autoSave, then DataUpdated(false); without a current
    // album it logs an error and changes nothing.
    void UpdateCurrentAlbumRuntimeData(AlbumRuntimeData album, bool autoSave);
    // Sets IsExpired through UpdateCurrentAlbumRuntimeData, then Expired (raised also without an album).
    void SetExpiredState(bool isExpired, bool autoSave);
    // Sets IsRewardClaimed through UpdateCurrentAlbumRuntimeData, then AlbumCompleted (raised also
    // without an album).
    void SetAlbumRewardClaimedState(bool isClaimed, bool autoSave);
    // Sets the set's flag, saves when autoSave, then SetCompleted(setId); no DataUpdated. A set the
    // album does not hold throws the album's std::invalid_argument and changes nothing.
    void SetSetRewardClaimedState(std::string_view setId, bool isClaimed, bool autoSave);
    // Sets the sticker's flag, saves when autoSave, then StickerUnlocked only when isUnlocked.
    void SetStickerUnlockedState(std::string_view setId, std::string_view stickerId, bool isUnlocked,
                                 bool autoSave);
    // Sets the sticker's flag, saves when autoSave, then StickerViewed whatever the value.
    void SetStickerViewedState(std::string_view setId, std::string_view stickerId, bool isViewed,
                               bool autoSave);

    platform::Event<> DataLoaded;
    platform::Event<bool> DataUpdated;
    platform::Event<> AlbumCompleted;
    platform::Event<> Expired;
    platform::Event<const std::string&> SetCompleted;
    platform::Event<const std::string&, const std::string&> StickerUnlocked;
    platform::Event<const std::string&, const std::string&> StickerViewed;

private:
    AlbumRuntimeDataSaveLoadProvider& _runtimeDataSaveLoadProvider;
    std::vector<IAlbumRuntimeDataValidator*> _runtimeDataValidators;
    AlbumRuntimeData _currentRuntimeData;
    bool _hasCurrentAlbumRuntimeData = false;
};

}  // namespace brevok::App::Albums
