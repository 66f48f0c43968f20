/*
 * Compares the running version with the saved one and, on a change, records and announces it. The
 * decision rests on the texts; the parsed values serve the getters and the event, so "1.0" and
 * "1.0.0" count as different versions.
 */
#include "app/info/versions/AppVersionsHandler.h"

#include <string>

#include <fmt/format.h>

#include "app/info/build_info/BuildInfoDataCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Dravik::AppInfo {
namespace {

AppVersion ParseLogged(std::string_view text) {
    AppVersion version;
    if (!AppVersion::TryParse(text, version)) {
        platform::Log::Warning("AppVersionsHandler", "CheckNewVersion",
                               fmt::format("'{}' is not a version, read as 0.0", text));
    }
    return version;
}

}  // namespace

void AppVersionsHandler::Initialize() {
    CheckNewVersion();
    _isInitialized = true;
}

void AppVersionsHandler::CheckNewVersion() {
    std::string appVersion = _buildInfo.Data().BuildVersion;
    if (appVersion.empty()) {
        appVersion = BuildInfoDataCreator::AppVersionText();
    }
    _currentVersion = ParseLogged(appVersion);
    // This refers to the provider's own string, which SetCurrentVersion below replaces, so the
    // last version has to be parsed and the texts compared before that call.
    const std::string& stored = _versions.CurrentVersion();
    _lastVersion = stored.empty() ? AppVersion(0, 0, 0, 0) : ParseLogged(stored);
    // On a first run the stored text is empty, so a non-empty app version counts as a change.
    if (platform::EqualsIgnoringCase(stored, appVersion)) {
        return;
    }
    _versions.SetCurrentVersion(appVersion);
    // The store and this flag are updated before the event, so a listener already sees the new
    // state, though IsInitialized is still false at that point.
    _isVersionChanged = true;
    _appActions.TrackAppAction("app_version_change", appVersion);
    VersionChanged.Invoke(_currentVersion);
}

}  // namespace Dravik::AppInfo
