/*
 * Builds a record from compiled-in constants, the clock and the process environment.
 * CreateBuildInfo runs the four Fill steps; each writes its own fields and leaves the rest, so a
 * step can also be used singly on a record filled elsewhere. BuildNumber is set by none of them
 * and keeps its empty default.
 */
#include "app/info/build_info/BuildInfoDataCreator.h"

#include <chrono>
#include <cstdlib>

#include <SDL2/SDL_version.h>
#include <fmt/format.h>

#include "BuildInfoValues.h"
#include "app/time/DateTime.h"

namespace Dravik::AppInfo {

bool BuildInfoDataCreator::TryGetEnvironmentValue(const char* key, std::string& value,
                                                  std::string_view defaultValue) {
    const char* found = std::getenv(key);
    // A variable set to empty text counts as missing. The value is written on both paths, so only
    // the return tells a found text from the default.
    if (found == nullptr || *found == '\0') {
        value = std::string(defaultValue);
        return false;
    }
    value = found;
    return true;
}

std::string BuildInfoDataCreator::AppVersionText() {
    return BREVOK_VERSION;
}

std::string BuildInfoDataCreator::EngineVersionText() {
    return fmt::format("SDL {}.{}.{}", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL);
}

std::int64_t BuildInfoDataCreator::PackUniversalTime(std::int64_t unixSeconds) {
    // Unix seconds are shifted to the DateTime epoch: 0 gives UnixEpochTicks itself, 2 gives
    // UnixEpochTicks + 2 * TicksPerSecond. The Utc kind is packed along with the ticks.
    return app::DateTime(app::DateTime::UnixEpochTicks + unixSeconds * app::DateTime::TicksPerSecond,
                         app::DateTimeKind::Utc)
        .ToBinary();
}

void BuildInfoDataCreator::FillAppInfo(BuildInfoData& data) {
    data.BuildCompany = Company;
    data.BuildProjectName = ProjectName;
    data.BuildAppId = AppId;
}

void BuildInfoDataCreator::FillBuildInfo(BuildInfoData& data) {
    data.BuildVersion = AppVersionText();
    data.BuildEngineVersion = EngineVersionText();
    auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    data.BuildTime = PackUniversalTime(now.count());
}

void BuildInfoDataCreator::FillDevBuildInfo(BuildInfoData& data) {
    data.IsDebugBuild = false;
    data.IsDevToolEnabled = false;
}

void BuildInfoDataCreator::FillCiInfo(BuildInfoData& data) {
    // Results are ignored on purpose of the default: a variable that is not set leaves its field
    // empty.
    TryGetEnvironmentValue("TEAMCITY_PROJECT_NAME", data.TeamCityProjectName);
    TryGetEnvironmentValue("TEAMCITY_BUILDCONF_NAME", data.TeamCityBuildConfName);
    TryGetEnvironmentValue("BUILD_NUMBER", data.TeamCityBuildNumber);
}

BuildInfoData BuildInfoDataCreator::CreateBuildInfo() {
    BuildInfoData data;
    FillAppInfo(data);
    FillBuildInfo(data);
    FillDevBuildInfo(data);
    FillCiInfo(data);
    return data;
}

}  // namespace Dravik::AppInfo
