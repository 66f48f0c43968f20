// Saves and loads the current album as one record under "albums.runtime": {"AlbumNumber",
// "HasCurrentAlbumRuntimeData", "CurrentAlbumRuntimeData"}, and remembers the number of the album
// last saved or loaded, so generation counts on from it even when the loaded album is then refused.
// Main thread.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "albums/core/data/AlbumRuntimeData.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsPrefsProvider;

class AlbumRuntimeDataSaveLoadProvider final {
public:
    struct SaveData {
        int AlbumNumber = 0;
        bool HasCurrentAlbumRuntimeData = false;
        AlbumRuntimeData CurrentAlbumRuntimeData;
    };

    using Inject = platform::di::Inject<AlbumsPrefsProvider&>;
    explicit AlbumRuntimeDataSaveLoadProvider(AlbumsPrefsProvider& prefs) : _prefs(prefs) {}
    AlbumRuntimeDataSaveLoadProvider(const AlbumRuntimeDataSaveLoadProvider&) = delete;
    AlbumRuntimeDataSaveLoadProvider& operator=(const AlbumRuntimeDataSaveLoadProvider&) = delete;

    // The number of the album last saved or loaded; 0 before any, after Clear and after a load
    // that found no album.
    [[nodiscard]] int AlbumNumber() const { return _albumNumber; }

    // Writes the album; with autoSave false the key is only set, for the caller's commit.
    void Save(const AlbumRuntimeData& album, bool autoSave);
    // Number 0 and the empty record.
    void Clear(bool autoSave);
    // True and the saved album when the record holds one (AlbumNumber then is the saved number).
    // Otherwise (no key, a text that does not parse, no album in the record) AlbumNumber becomes 0,
    // the empty record is written and committed, and album is the empty album.
    [[nodiscard]] bool TryLoad(AlbumRuntimeData& album);

private:
    AlbumsPrefsProvider& _prefs;
    int _albumNumber = 0;
};

void to_json(nlohmann::ordered_json& json, const AlbumRuntimeDataSaveLoadProvider::SaveData& data);
void from_json(const nlohmann::ordered_json& json, AlbumRuntimeDataSaveLoadProvider::SaveData& data);

}  // namespace brevok::App::Albums
