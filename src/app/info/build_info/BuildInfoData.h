// What the running build is: the app's identity, version and build number, engine version, build
// time, debug and developer-panel flags, and the build server's job data.
#pragma once

#include <cstdint>
#include <string>

namespace Dravik::AppInfo {

class BuildInfoData {
public:
    // A report of one line per field, in sections "AppInfo:", "BuildInfo:", "Debug:" and "CI:".
    [[nodiscard]] std::string ToString() const;

    std::string BuildCompany;
    std::string BuildProjectName;
    std::string BuildAppId;
    // Universal time of the build, packed the way saved date-times are (ticks, kind bits 62-63).
    std::int64_t BuildTime = 0;
    std::string BuildVersion;
    std::string BuildNumber;
    std::string BuildEngineVersion;
    bool IsDebugBuild = false;
    bool IsDevToolEnabled = false;
    std::string TeamCityProjectName;
    std::string TeamCityBuildConfName;
    std::string TeamCityBuildNumber;
};

}  // namespace Dravik::AppInfo
