/*
 * Picks the record from one of two places: the source given at construction, or, when that has
 * none or throws, a record made at run time. The constructor already loads, so Data is filled
 * before a caller can ask, and the loaded-from-build flag tells which place was used.
 */
#include "app/info/build_info/BuildInfoDataProvider.h"

#include <ctime>
#include <exception>

#include "BuildInfoValues.h"
#include "app/info/build_info/BuildInfoDataCreator.h"
#include "platform/core/Log.h"

namespace Dravik::AppInfo {
namespace {

// BREVOK_BUILD_TIME is "YYYY-MM-DDTHH:MM:SSZ" in universal time.
std::int64_t ParseBuildTime(const char* text) {
    // Zeroed because strptime writes only the fields its format names.
    std::tm parts{};
    if (strptime(text, "%Y-%m-%dT%H:%M:%SZ", &parts) == nullptr) {
        // Text that does not match the format gives the start of 1970 as build time, not an error.
        return BuildInfoDataCreator::PackUniversalTime(0);
    }
    // timegm takes the parts as universal time; mktime would shift them by the device's time zone.
    return BuildInfoDataCreator::PackUniversalTime(static_cast<std::int64_t>(timegm(&parts)));
}

}  // namespace

BuildInfoData BuildInfoDataProvider::GeneratedBuildInfo() {
    BuildInfoData data;
    BuildInfoDataCreator::FillAppInfo(data);
    data.BuildVersion = BREVOK_VERSION;
    data.BuildNumber = std::to_string(BREVOK_BUILD_NUMBER);
    data.BuildEngineVersion = BuildInfoDataCreator::EngineVersionText();
    data.BuildTime = ParseBuildTime(BREVOK_BUILD_TIME);
#ifdef NDEBUG
    data.IsDebugBuild = false;
#else
    data.IsDebugBuild = true;
#endif
    // No developer panel in this build yet; no build-server data is recorded at configure time.
    data.IsDevToolEnabled = false;
    return data;
}

BuildInfoDataProvider::BuildInfoDataProvider() : BuildInfoDataProvider([] { return GeneratedBuildInfo(); }) {}

BuildInfoDataProvider::BuildInfoDataProvider(Source source) : _source(std::move(source)) {
    LoadData();
}

void BuildInfoDataProvider::Unload() {
    _data.reset();
    _loadedFromBuild = false;
}

void BuildInfoDataProvider::LoadData() {
    // Resets the flag as well: without this, a reload that falls back would still report the
    // record as loaded from the build.
    Unload();
    try {
        // Calling an empty std::function would throw, so it is treated as having no record and
        // costs no error log.
        std::optional<BuildInfoData> built = _source ? _source() : std::nullopt;
        if (built) {
            _data = std::move(built);
            _loadedFromBuild = true;
            return;
        }
    } catch (const std::exception& error) {
        platform::Log::Error("BuildInfoDataProvider", "LoadData", error.what());
    }
    _data = BuildInfoDataCreator::CreateBuildInfo();
}

std::string BuildInfoDataProvider::GetPrettyVersion() const {
    const BuildInfoData& data = Data();
    // The separator is added even when the build number is empty, as in a fallback record: version
    // 1.4.2 then starts as "1.4.2_".
    std::string text = data.BuildVersion + "_" + data.BuildNumber;
    if (!data.TeamCityBuildNumber.empty()) {
        text += "_t" + data.TeamCityBuildNumber;
    }
    if (data.IsDebugBuild) {
        text += "_d";
    }
    if (data.IsDevToolEnabled) {
        text += "_dt";
    }
    return text;
}

}  // namespace Dravik::AppInfo
