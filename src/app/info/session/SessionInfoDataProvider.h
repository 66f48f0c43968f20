// Reads and writes the session record in the settings store ("dravik.session_info"). A record that
// does not parse is logged and reads as none; a failed write is logged.
#pragma once

#include <string_view>

#include "app/info/session/SessionInfo.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::AppInfo {

class SessionInfoDataProvider final {
public:
    static constexpr std::string_view Key = "dravik.session_info";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit SessionInfoDataProvider(platform::ISettingsStore& store) : _store(store) {}

    [[nodiscard]] bool TryLoadSessionInfo(SessionInfo& info) const;
    // Writes the record; with autoSave the store is flushed at once.
    void SaveSessionInfo(const SessionInfo& info, bool autoSave);

private:
    platform::ISettingsStore& _store;
};

}  // namespace Dravik::AppInfo
