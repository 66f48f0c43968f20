/*
 * Holds the record in memory and writes it to the settings store as one JSON text. Construction
 * loads first and migrates second, because the migration checks the legacy version against the
 * loaded list, and it saves only when the migration moved something.
 */
#include "app/info/versions/AppVersionsDataProvider.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Dravik::AppInfo {

AppVersionsDataProvider::AppVersionsDataProvider(platform::ISettingsStore& store) : _store(store) {
    Load();
    if (MigrateLegacyVersion()) {
        Save();
    }
}

void AppVersionsDataProvider::Load() {
    const std::string text = _store.GetString(DataKey);
    if (text.empty()) {
        return;
    }
    try {
        // A text that is too deep, unreadable or has fields of the wrong type ends in the one
        // catch below, so a bad record leaves an empty one in memory and does not make
        // construction throw.
        if (platform::Json::NestsDeeperThan(text)) {
            throw std::invalid_argument("the saved record nests deeper than " +
                                        std::to_string(platform::Json::MaxDepth) + " levels");
        }
        nlohmann::json parsed;
        std::string reason;
        if (!platform::Json::TryRead(text, parsed, reason)) {
            throw std::invalid_argument(reason);
        }
        _data = parsed.get<AppVersionsData>();
    } catch (const std::exception& error) {
        platform::Log::Error("AppVersionsDataProvider", "Load", error.what());
        _data = AppVersionsData();
    }
}

bool AppVersionsDataProvider::MigrateLegacyVersion() {
    if (!_store.HasKey(LegacyVersionKey)) {
        return false;
    }
    const std::string legacy = _store.GetString(LegacyVersionKey);
    // An empty or already listed legacy version leaves both the old key and the record as they
    // are.
    if (legacy.empty() || _data.HasVersion(legacy)) {
        return false;
    }
    // The constructor's Save follows a true result, so the removal of the old key and the record
    // that now holds its version are flushed together.
    _store.DeleteKey(LegacyVersionKey);
    _data.SetCurrentVersion(legacy);
    return true;
}

void AppVersionsDataProvider::Save() {
    _store.SetString(DataKey, platform::Json::ToJson(_data));
    _store.Save();
}

void AppVersionsDataProvider::SetCurrentVersion(std::string_view version) {
    _data.SetCurrentVersion(version);
    Save();
}

}  // namespace Dravik::AppInfo
