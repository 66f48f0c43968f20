// Makes a build-info record from the running app, for when the build's own record is missing:
// the app's identity, version and engine version, the time now as build time, both flags off, an
// empty build number, and the build server's fields from the process environment.
#pragma once

#include <string>
#include <string_view>

#include "app/info/build_info/BuildInfoData.h"

namespace Dravik::AppInfo {

class BuildInfoDataCreator {
public:
    static constexpr std::string_view Company = "Brevok Team";
    static constexpr std::string_view ProjectName = "brevok";
    static constexpr std::string_view AppId = "org.brevok.game";

    [[nodiscard]] static BuildInfoData CreateBuildInfo();
    static void FillAppInfo(BuildInfoData& data);
    static void FillBuildInfo(BuildInfoData& data);
    static void FillDevBuildInfo(BuildInfoData& data);
    static void FillCiInfo(BuildInfoData& data);

    // The variable's value when it is set and not empty; otherwise false and defaultValue.
    static bool TryGetEnvironmentValue(const char* key, std::string& value, std::string_view defaultValue = {});
    // The version text of the app and of the engine layer under it ("SDL 2.26.5").
    [[nodiscard]] static std::string AppVersionText();
    [[nodiscard]] static std::string EngineVersionText();
    // A universal time as seconds since 1970 in the packed date-time form.
    [[nodiscard]] static std::int64_t PackUniversalTime(std::int64_t unixSeconds);
};

}  // namespace Dravik::AppInfo
