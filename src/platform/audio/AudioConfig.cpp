/*
 * Turns a parsed JSON record into an AudioConfig and can then check how its parts refer to each
 * other. TryLoadFile parses a file and hands it to Load, which reads the root and each nested
 * record through a RecordReader. A bad value costs that value and a bad entry costs that entry,
 * while the rest still loads; a root that is not an object makes Load fail. Load does not call
 * Check, so a loaded config may hold duplicate or undefined ids until the caller asks.
 */
#include "platform/audio/AudioConfig.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace platform {
namespace {

// Reads one record's keys against the known list; everything off the list is logged and skipped.
class RecordReader {
public:
    // Keeps a reference to record, so the record must outlive the reader. It should be an object:
    // an array's items would come with their indices as keys, each logged as unknown.
    RecordReader(const nlohmann::json& record, std::string where, std::initializer_list<const char*> known)
        : _record(record), _where(std::move(where)) {
        for (const auto& [key, value] : record.items()) {
            bool found = false;
            for (const char* name : known) {
                found = found || key == name;
            }
            if (!found) {
                Warn("unknown key '" + key + "' skipped");
            }
        }
    }

    // A missing key returns quietly and leaves the caller's default in out; a key that is present
    // with another type, null included, is logged.
    void Read(const char* key, std::string& out) const {
        const auto found = _record.find(key);
        if (found == _record.end()) {
            return;
        }
        if (found->is_string()) {
            out = found->get<std::string>();
        } else {
            Warn(std::string("\"") + key + "\" must be a text; default kept");
        }
    }

    void Read(const char* key, float& out) const {
        const auto found = _record.find(key);
        if (found == _record.end()) {
            return;
        }
        // The type is tested first because get throws on a text. Values out of range are refused,
        // not clamped: 1.5 is logged and a default of 1.0 stays, while 0 and 1 themselves pass.
        if (found->is_number() && found->get<double>() >= 0.0 && found->get<double>() <= 1.0) {
            out = found->get<float>();
        } else {
            Warn(std::string("\"") + key + "\" must be a number from 0 to 1; default kept");
        }
    }

    void Read(const char* key, bool& out) const {
        const auto found = _record.find(key);
        if (found == _record.end()) {
            return;
        }
        // Nothing is converted, so 1 or the text "true" leaves the default.
        if (found->is_boolean()) {
            out = found->get<bool>();
        } else {
            Warn(std::string("\"") + key + "\" must be true or false; default kept");
        }
    }

    // Calls each(element, where) for every object of an array; other elements are logged.
    template <class F>
    void ReadArray(const char* key, F&& each) const {
        const auto found = _record.find(key);
        if (found == _record.end()) {
            return;
        }
        if (!found->is_array()) {
            Warn(std::string("\"") + key + "\" must be an array; skipped");
            return;
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            // Nested readers extend this path, so a warning about the first variation of the third
            // group names source/soundGroups[2]/variations[0].
            const std::string where = _where + "/" + key + "[" + std::to_string(i) + "]";
            // Elements arrive here whatever their type; the callbacks in Load test for an object
            // before they build a RecordReader on one.
            each((*found)[i], where);
        }
    }

    void Warn(const std::string& text) const { Log::Warning("AudioConfig", "Load", _where + ": " + text); }

private:
    const nlohmann::json& _record;
    std::string _where;
};

void Warn(const std::string& where, const std::string& text) {
    Log::Warning("AudioConfig", "Load", where + ": " + text);
}

// Load calls this after reading an entry's other keys, so an entry without an id still gets its
// other bad values logged before it is dropped. An id of the wrong type stays empty and fails here
// too.
bool RequireId(const std::string& where, const std::string& id) {
    if (id.empty()) {
        Warn(where, "\"id\" is missing; entry skipped");
        return false;
    }
    return true;
}

}  // namespace

bool AudioConfig::Load(const nlohmann::json& record, std::string_view source, AudioConfig& out) {
    const std::string where(source);
    if (!record.is_object()) {
        Warn(where, "not a JSON object");
        return false;
    }
    // Filled on the side and moved into out at the end, so out is replaced as a whole: keys the
    // record omits come out as defaults, not as what out held before.
    AudioConfig config;
    RecordReader root(record, where,
                      {"masterVolume", "buses", "soundGroups", "playlists", "playlistControllers"});
    root.Read("masterVolume", config.masterVolume);
    root.ReadArray("buses", [&](const nlohmann::json& item, const std::string& at) {
        if (!item.is_object()) {
            return Warn(at, "not an object; skipped");
        }
        BusConfig bus;
        RecordReader reader(item, at, {"id", "volume"});
        reader.Read("id", bus.id);
        reader.Read("volume", bus.volume);
        if (RequireId(at, bus.id)) {
            config.buses.push_back(std::move(bus));
        }
    });
    root.ReadArray("soundGroups", [&](const nlohmann::json& item, const std::string& at) {
        if (!item.is_object()) {
            return Warn(at, "not an object; skipped");
        }
        SoundGroupConfig group;
        RecordReader reader(item, at, {"id", "bus", "volume", "variations"});
        reader.Read("id", group.id);
        reader.Read("bus", group.bus);
        reader.Read("volume", group.volume);
        reader.ReadArray("variations", [&](const nlohmann::json& entry, const std::string& variationAt) {
            if (!entry.is_object()) {
                return Warn(variationAt, "not an object; skipped");
            }
            SoundVariationConfig variation;
            RecordReader variationReader(entry, variationAt, {"name", "clip", "volume"});
            variationReader.Read("clip", variation.clip);
            variationReader.Read("name", variation.name);
            variationReader.Read("volume", variation.volume);
            // Tested after the read, so a clip of the wrong type, which stays empty, drops the
            // variation as well. The group itself goes on without it.
            if (variation.clip.empty()) {
                return Warn(variationAt, "\"clip\" is missing; skipped");
            }
            // A clip "ui/click.wav" without a usable name is called "click".
            if (variation.name.empty()) {
                variation.name = std::filesystem::path(variation.clip).stem().string();
            }
            group.variations.push_back(std::move(variation));
        });
        // A group left with no variations is still kept here; Check is what reports it.
        if (RequireId(at, group.id)) {
            config.soundGroups.push_back(std::move(group));
        }
    });
    root.ReadArray("playlists", [&](const nlohmann::json& item, const std::string& at) {
        if (!item.is_object()) {
            return Warn(at, "not an object; skipped");
        }
        PlaylistConfig playlist;
        RecordReader reader(item, at, {"id", "songs"});
        reader.Read("id", playlist.id);
        const auto songs = item.find("songs");
        // Songs are plain texts, not records, so they are read by hand. A playlist without the key
        // is kept with no songs. Skipped elements leave no gap: from "a.ogg", 5, "b.ogg" the last
        // one gets index 1.
        if (songs != item.end() && songs->is_array()) {
            for (const auto& song : *songs) {
                if (song.is_string()) {
                    playlist.songs.push_back(song.get<std::string>());
                } else {
                    Warn(at, "a song that is not a text skipped");
                }
            }
        } else if (songs != item.end()) {
            Warn(at, "\"songs\" must be an array of texts");
        }
        if (RequireId(at, playlist.id)) {
            config.playlists.push_back(std::move(playlist));
        }
    });
    root.ReadArray("playlistControllers", [&](const nlohmann::json& item, const std::string& at) {
        if (!item.is_object()) {
            return Warn(at, "not an object; skipped");
        }
        PlaylistControllerConfig controller;
        RecordReader reader(item, at, {"id", "playlist", "volume", "autoStart"});
        reader.Read("id", controller.id);
        reader.Read("playlist", controller.playlist);
        reader.Read("volume", controller.volume);
        reader.Read("autoStart", controller.autoStart);
        if (RequireId(at, controller.id)) {
            config.playlistControllers.push_back(std::move(controller));
        }
    });
    out = std::move(config);
    return true;
}

// Also false when the file parses but its root is not an object; out keeps its content on either
// failure. The path doubles as the source named in the warnings.
bool AudioConfig::TryLoadFile(const std::string& path, AudioConfig& out) {
    nlohmann::json record;
    if (!Json::TryParseFile(path, record)) {
        return false;
    }
    return Load(record, path, out);
}

// Logs and changes nothing: duplicates and undefined references stay in the config.
bool AudioConfig::Check(std::string_view source) const {
    bool clean = true;
    const std::string where(source);
    auto report = [&](const std::string& text) {
        Log::Warning("AudioConfig", "Check", where + ": " + text);
        clean = false;
    };
    auto unique = [&](std::set<std::string>& seen, const std::string& kind, const std::string& id) {
        // insert reports whether the id was new, so an id used three times is logged twice.
        if (!seen.insert(id).second) {
            report(kind + " '" + id + "' is defined twice; the first one counts");
        }
    };
    // These sets hide the members of the same name, hence this->buses and this->playlists below.
    // The bus and playlist sets are filled completely before the loops that look ids up in them,
    // so the order of entries in the record does not matter.
    std::set<std::string> buses, groups, playlists, controllers;
    for (const BusConfig& bus : this->buses) {
        unique(buses, "bus", bus.id);
    }
    for (const SoundGroupConfig& group : soundGroups) {
        unique(groups, "sound group", group.id);
        if (!group.bus.empty() && buses.count(group.bus) == 0) {
            report("sound group '" + group.id + "' uses the undefined bus '" + group.bus + "'");
        }
        if (group.variations.empty()) {
            report("sound group '" + group.id + "' has no variations");
        }
    }
    for (const PlaylistConfig& playlist : this->playlists) {
        unique(playlists, "playlist", playlist.id);
    }
    for (const PlaylistControllerConfig& controller : playlistControllers) {
        unique(controllers, "playlist controller", controller.id);
        // A controller may leave its playlist empty and be given one later through StartPlaylist,
        // so that is not reported.
        if (!controller.playlist.empty() && playlists.count(controller.playlist) == 0) {
            report("playlist controller '" + controller.id + "' uses the undefined playlist '" +
                   controller.playlist + "'");
        }
    }
    return clean;
}

// Scans in order, so the first of several entries with one id wins, as Check announces. The
// pointer aims into playlists: do not keep it across a change to that vector or past the config's
// life.
const PlaylistConfig* AudioConfig::FindPlaylist(std::string_view id) const {
    for (const PlaylistConfig& playlist : playlists) {
        if (playlist.id == id) {
            return &playlist;
        }
    }
    return nullptr;
}

}  // namespace platform
