#include "app/info/session/SessionInfoDataProvider.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Dravik::AppInfo {

bool SessionInfoDataProvider::TryLoadSessionInfo(SessionInfo& info) const {
    if (!_store.HasKey(Key)) {
        return false;
    }
    try {
        info = nlohmann::json::parse(_store.GetString(Key)).get<SessionInfo>();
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
