// AssetManifest: the key -> file map of the assets folder (manifest.json).
//
//   {"assets": {"ui/popup": {"path": "ui/popup.json", "type": "template"}, ...}}
//
// Paths are relative to the assets folder. Entries whose path could leave it
// (absolute, a root name, "..", a backslash, empty) or whose type is unknown
// are logged with the manifest's name and skipped.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"

namespace platform {

class AssetManifest {
public:
    struct Entry {
        std::filesystem::path path;  // relative to the assets folder
        AssetType type;
    };

    // Logs and returns an empty manifest when text is not a manifest; source names it in messages.
    static AssetManifest Parse(std::string_view text, std::string_view source);
    // True for a relative path that stays inside its folder.
    static bool IsSafeRelativePath(std::string_view path);

    // Null when the key is not in the manifest.
    [[nodiscard]] const Entry* Find(std::string_view key) const;
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    [[nodiscard]] const std::map<std::string, Entry, std::less<>>& Entries() const { return _entries; }

private:
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace platform
