/*
 * Wraps the album in a record with its number and a presence flag, and passes that record to the
 * prefs. The number is also kept in memory, where Save, Clear and TryLoad each update it.
 */
#include "albums/core/data/AlbumRuntimeDataSaveLoadProvider.h"

#include <nlohmann/json.hpp>

#include "albums/core/data/AlbumsPrefsProvider.h"

namespace brevok::App::Albums {

void to_json(nlohmann::ordered_json& json, const AlbumRuntimeDataSaveLoadProvider::SaveData& data) {
    json = nlohmann::ordered_json::object();
    json["AlbumNumber"] = data.AlbumNumber;
    json["HasCurrentAlbumRuntimeData"] = data.HasCurrentAlbumRuntimeData;
    json["CurrentAlbumRuntimeData"] = data.CurrentAlbumRuntimeData;
}

void from_json(const nlohmann::ordered_json& json, AlbumRuntimeDataSaveLoadProvider::SaveData& data) {
    data.AlbumNumber = json.value("AlbumNumber", 0);
    data.HasCurrentAlbumRuntimeData = json.value("HasCurrentAlbumRuntimeData", false);
    // An entry that is absent, null or not an object gives the empty album, where get would fail
    // on it.
    data.CurrentAlbumRuntimeData =
        json.contains("CurrentAlbumRuntimeData") && json.at("CurrentAlbumRuntimeData").is_object()
            ? json.at("CurrentAlbumRuntimeData").get<AlbumRuntimeData>()
            : AlbumRuntimeData();
}

void AlbumRuntimeDataSaveLoadProvider::Save(const AlbumRuntimeData& album, bool autoSave) {
    _prefs.SaveRuntime(SaveData{album.Number, true, album}, autoSave);
    _albumNumber = album.Number;
}

void AlbumRuntimeDataSaveLoadProvider::Clear(bool autoSave) {
    _albumNumber = 0;
    // The default record has number 0 and the flag off, so the next TryLoad finds no album.
    _prefs.SaveRuntime(SaveData{}, autoSave);
}

bool AlbumRuntimeDataSaveLoadProvider::TryLoad(AlbumRuntimeData& album) {
    SaveData data;
    // The flag matters as well as the key: a record left by Clear loads correctly but holds no
    // album.
    if (_prefs.TryLoadRuntime(data) && data.HasCurrentAlbumRuntimeData) {
        // Taken before any validator runs: a refused album still passes its number on.
        _albumNumber = data.AlbumNumber;
        album = std::move(data.CurrentAlbumRuntimeData);
        return true;
    }
    Clear(true);
    // Overwrites whatever the caller passed in, so no earlier content is mistaken for a loaded
    // album.
    album = AlbumRuntimeData();
    return false;
}

}  // namespace brevok::App::Albums
