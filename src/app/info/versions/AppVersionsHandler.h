// Detects, once at start-up, that the app version differs from the one of the previous run (text
// compared ignoring case). On a change it stores the new version, sends the app action
// "app_version_change" with the version text and raises VersionChanged. A listener that subscribes
// after the initialize phase reads IsVersionChanged instead. The version comes from the build info,
// or from the app itself when the build info has none.
#pragma once

#include <string_view>

#include "app/info/IAppActionTracker.h"
#include "app/info/build_info/BuildInfoDataProvider.h"
#include "app/info/versions/AppVersion.h"
#include "app/info/versions/AppVersionsDataProvider.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {

class AppVersionsHandler final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<AppVersionsDataProvider&, BuildInfoDataProvider&, IAppActionTracker&>;
    AppVersionsHandler(AppVersionsDataProvider& versions, BuildInfoDataProvider& buildInfo,
                       IAppActionTracker& appActions)
        : _versions(versions), _buildInfo(buildInfo), _appActions(appActions) {}
    AppVersionsHandler(const AppVersionsHandler&) = delete;
    AppVersionsHandler& operator=(const AppVersionsHandler&) = delete;

    void Initialize() override;

    [[nodiscard]] const AppVersion& CurrentVersion() const { return _currentVersion; }
    // The previous run's version; 0.0.0.0 on the first run.
    [[nodiscard]] const AppVersion& LastVersion() const { return _lastVersion; }
    [[nodiscard]] bool IsVersionChanged() const { return _isVersionChanged; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    // Whether the version text has ever run here (exact text).
    [[nodiscard]] bool HasVersion(std::string_view version) const { return _versions.HasVersion(version); }
    [[nodiscard]] bool IsCurrentVersionNew(std::string_view version) const { return !HasVersion(version); }

    platform::Event<AppVersion> VersionChanged;

private:
    void CheckNewVersion();

    AppVersionsDataProvider& _versions;
    BuildInfoDataProvider& _buildInfo;
    IAppActionTracker& _appActions;
    AppVersion _currentVersion;
    AppVersion _lastVersion{0, 0, 0, 0};
    bool _isVersionChanged = false;
    bool _isInitialized = false;
};

}  // namespace Dravik::AppInfo
