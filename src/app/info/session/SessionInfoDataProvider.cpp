/*
 * Converts the session record to and from JSON text under one settings key. Loading gives false
 * both for a missing key and for a record it cannot read, so the caller treats the two alike.
 * Standard exceptions are caught and logged here, so neither a bad record nor a failed write
 * reaches the caller as one.
 */
#include "app/info/session/SessionInfoDataProvider.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Dravik::AppInfo {

bool SessionInfoDataProvider::TryLoadSessionInfo(SessionInfo& info) const {
    if (!_store.HasKey(Key)) {
        return false;
    }
    try {
        const std::string text = _store.GetString(Key);
        // Checked on the raw text, so a record that is too deep is refused before it is parsed.
        if (platform::Json::NestsDeeperThan(text)) {
            throw std::invalid_argument("the saved record nests deeper than " +
                                        std::to_string(platform::Json::MaxDepth) + " levels");
        }
        nlohmann::json parsed;
        std::string reason;
        if (!platform::Json::TryRead(text, parsed, reason)) {
            throw std::invalid_argument(reason);
        }
        // The conversion throws if a field is missing or has the wrong JSON type. The assignment
        // comes after it, so the caller's info is unchanged on failure.
        info = parsed.get<SessionInfo>();
        return true;
    } catch (const std::exception& error) {
        platform::Log::Error("SessionInfoDataProvider", "TryGetSessionInfo", error.what());
        return false;
    }
}

void SessionInfoDataProvider::SaveSessionInfo(const SessionInfo& info, bool autoSave) {
    try {
        _store.SetString(Key, platform::Json::ToJson(info));
        if (autoSave) {
            _store.Save();
        }
    } catch (const std::exception& error) {
        platform::Log::Error("SessionInfoDataProvider", "SaveSessionInfo", error.what());
    }
}

}  // namespace Dravik::AppInfo
