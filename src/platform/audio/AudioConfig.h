// The sound content: buses, sound groups with their variations, playlists and playlist
// controllers. It is data (assets/audio/sounds.json, docs/formats/sounds.md) loaded once at start.
//
// Load reads a record with documented defaults; unknown keys and bad values are logged with the
// source and their place, and the value keeps its default. Check reports every id used but never
// defined (a group's bus, a controller's playlist) and duplicate ids. Value type; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct BusConfig {
    std::string id;
    float volume = 1.0f;
};

struct SoundVariationConfig {
    std::string name;  // defaults to the clip's file name without extension
    std::string clip;  // file under the audio folder
    float volume = 1.0f;
};

struct SoundGroupConfig {
    std::string id;
    std::string bus;  // empty: no bus, only the master volume applies
    float volume = 1.0f;
    std::vector<SoundVariationConfig> variations;
};

struct PlaylistConfig {
    std::string id;
    std::vector<std::string> songs;  // files under the audio folder, streamed
};

struct PlaylistControllerConfig {
    std::string id;
    std::string playlist;  // the playlist it starts with
    float volume = 1.0f;
    bool autoStart = false;  // start the playlist when the manager is created
};

struct AudioConfig {
    float masterVolume = 1.0f;
    std::vector<BusConfig> buses;
    std::vector<SoundGroupConfig> soundGroups;
    std::vector<PlaylistConfig> playlists;
    std::vector<PlaylistControllerConfig> playlistControllers;

    // Fills out from record; returns false (out untouched) when record is not an object.
    static bool Load(const nlohmann::json& record, std::string_view source, AudioConfig& out);
    // Reads and loads a file; false when it is missing or does not parse.
    static bool TryLoadFile(const std::string& path, AudioConfig& out);
    // Logs every undefined or duplicate id; returns whether there were none.
    [[nodiscard]] bool Check(std::string_view source) const;

    [[nodiscard]] const PlaylistConfig* FindPlaylist(std::string_view id) const;
};

}  // namespace platform
