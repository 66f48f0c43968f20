// Keeps the app-versions record in the settings store ("dravik.app_versions_data"), writing and
// flushing it at every change. On construction it loads the record (a damaged one is logged and
// treated as empty) and moves an older single-value key ("last_app_version_number") into it.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "app/info/versions/AppVersionsData.h"

namespace Dravik::AppInfo {

class AppVersionsDataProvider final {
public:
    static constexpr std::string_view DataKey = "dravik.app_versions_data";
    static constexpr std::string_view LegacyVersionKey = "last_app_version_number";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit AppVersionsDataProvider(platform::ISettingsStore& store);
    AppVersionsDataProvider(const AppVersionsDataProvider&) = delete;
    AppVersionsDataProvider& operator=(const AppVersionsDataProvider&) = delete;

    [[nodiscard]] const std::string& CurrentVersion() const { return _data.CurrentVersion(); }
    [[nodiscard]] bool HasVersion(std::string_view version) const { return _data.HasVersion(version); }
    [[nodiscard]] const AppVersionsData& Data() const { return _data; }
    // Sets the current version (appending it when new) and saves.
    void SetCurrentVersion(std::string_view version);

private:
    void Load();
    bool MigrateLegacyVersion();
    void Save();

    platform::ISettingsStore& _store;
    AppVersionsData _data;
};

}  // namespace Dravik::AppInfo
