/*
 * Renders a build-info record as text to read: the packed build time is decoded first, flags
 * become words, and one format string lays out the whole report.
 */
#include "app/info/build_info/BuildInfoData.h"

#include <fmt/format.h>

#include "app/time/DateTime.h"
#include "app/time/DateTimeExtensions.h"

namespace Dravik::AppInfo {
namespace {

// A packed value that does not decode gives empty text, so the report keeps its BuildTime label
// with nothing after it.
std::string BuildTimeText(std::int64_t packed) {
    app::DateTime time;
    return app::DateTime::TryFromBinary(packed, time) ? app::DateTimeExtensions::ToSerializableString(time)
                                                      : std::string();
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string BuildInfoData::ToString() const {
    // Arguments meet the {} marks by position alone, so a new field needs its mark and its
    // argument at the same place in both lists.
    return fmt::format(
        "AppInfo:\nCompany: {}\nProjectName: {}\nAppId: {}\nBuildInfo:\nBuildVersion: {}\nBuildNumber: {}\n"
        "BuildEngineVersion: {}\nBuildTime: {}\nDebug:\nIsDebugBuild: {}\nIsDevToolEnabled: {}\nCI:\n"
        "CIProjectName: {}\nCIBuildConfName: {}\nCIBuildNumber: {}",
        BuildCompany, BuildProjectName, BuildAppId, BuildVersion, BuildNumber, BuildEngineVersion,
        BuildTimeText(BuildTime), Flag(IsDebugBuild), Flag(IsDevToolEnabled), TeamCityProjectName,
        TeamCityBuildConfName, TeamCityBuildNumber);
}

}  // namespace Dravik::AppInfo
