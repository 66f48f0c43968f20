/*
 * Turns manifest text into a map from keys to file paths and types. Parse drops a bad entry and
 * carries on with the next, so one mistake costs one key, while a document of the wrong shape
 * gives an empty manifest. Paths are judged here by their text alone; Assets checks links when it
 * reads the file.
 */
#include "platform/assets/AssetManifest.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace platform {

bool AssetManifest::IsSafeRelativePath(std::string_view path) {
    // Backslashes and colons would be separators or drive names on other systems.
    if (path.empty() || path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path parsed(path);
    if (parsed.is_absolute() || parsed.has_root_name() || parsed.has_root_directory()) {
        return false;
    }
    for (const auto& part : parsed) {
        // Whole components are compared, so "a..b/c" passes, while "ui/../x" is refused even
        // though it would stay inside the folder.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

AssetManifest AssetManifest::Parse(std::string_view text, std::string_view source) {
    AssetManifest manifest;
    const nlohmann::json document = Json::Read(text, JsonComments::Allowed);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("AssetManifest", "Parse", fmt::format("{}: not a JSON object", source));
        return manifest;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "assets") {
            // Unknown keys, here and inside an entry, are only logged; what is valid beside them
            // still counts.
            Log::Error("AssetManifest", "Parse", fmt::format("{}: unknown key '{}'", source, key));
        }
    }
    auto assets = document.find("assets");
    if (assets == document.end() || !assets->is_object()) {
        Log::Error("AssetManifest", "Parse", fmt::format("{}: 'assets' must be an object of keys", source));
        return manifest;
    }
    for (const auto& [key, entry] : assets->items()) {
        auto path = entry.is_object() ? entry.find("path") : entry.end();
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        // The order of these tests matters: both iterators are compared with end() before they are
        // dereferenced.
        if (!entry.is_object() || path == entry.end() || !path->is_string() || type == entry.end() ||
            !type->is_string()) {
            Log::Error("AssetManifest", "Parse",
                       fmt::format("{}: '{}': needs a text 'path' and a text 'type'", source, key));
            continue;
        }
        for (const auto& [entryKey, unused] : entry.items()) {
            if (entryKey != "path" && entryKey != "type") {
                Log::Error("AssetManifest", "Parse",
                           fmt::format("{}: '{}': unknown key '{}'", source, key, entryKey));
            }
        }
        const std::string& relative = path->get_ref<const std::string&>();
        if (!IsSafeRelativePath(relative)) {
            Log::Error(
                "AssetManifest", "Parse",
                fmt::format("{}: '{}': path '{}' would leave the assets folder", source, key, relative));
            continue;
        }
        // This starting value never reaches the map on failure, because an unknown type skips the
        // entry.
        AssetType assetType = AssetType::Binary;
        if (!TryParseAssetType(type->get_ref<const std::string&>(), assetType)) {
            Log::Error("AssetManifest", "Parse",
                       fmt::format("{}: '{}': unknown type '{}'", source, key, type->get<std::string>()));
            continue;
        }
        // Normalizing gives one spelling for a file: "ui/./popup.json" is stored as
        // "ui/popup.json".
        manifest._entries[key] = Entry{std::filesystem::path(relative).lexically_normal(), assetType};
    }
    return manifest;
}

// The pointer leads into the map, so it is valid only as long as this manifest keeps the entry.
const AssetManifest::Entry* AssetManifest::Find(std::string_view key) const {
    auto found = _entries.find(key);
    return found != _entries.end() ? &found->second : nullptr;
}

}  // namespace platform
