// The build-info record of the running build. The build's own record is written by CMake at
// configure time (version, build number, build time, commit) and compiled in; when a provider is
// made without it, or reading it fails, the record is made from the running app instead
// (BuildInfoDataCreator). Bound as one instance in the app container.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/info/build_info/BuildInfoData.h"

namespace Dravik::AppInfo {

class BuildInfoDataProvider final {
public:
    using Source = std::function<std::optional<BuildInfoData>()>;

    // Reads the build's own record.
    BuildInfoDataProvider();
    // Reads the record the source gives (nullopt: no record; a throw: a failed read).
    explicit BuildInfoDataProvider(Source source);
    BuildInfoDataProvider(const BuildInfoDataProvider&) = delete;
    BuildInfoDataProvider& operator=(const BuildInfoDataProvider&) = delete;

    // The record; an empty one after Unload.
    [[nodiscard]] const BuildInfoData& Data() const { return _data ? *_data : _empty; }
    [[nodiscard]] bool IsLoadedFromBuild() const { return _loadedFromBuild; }
    // Unloads, then reads the record again.
    void LoadData();
    void Unload();
    // Version + "_" + build number, then "_t" + build-server number when there is one, "_d" for a
    // debug build and "_dt" with the developer panel ("1.4.2_57_t1203_d_dt").
    [[nodiscard]] std::string GetPrettyVersion() const;

    // The record CMake generated for this build.
    [[nodiscard]] static BuildInfoData GeneratedBuildInfo();

private:
    Source _source;
    std::optional<BuildInfoData> _data;
    BuildInfoData _empty;
    bool _loadedFromBuild = false;
};

}  // namespace Dravik::AppInfo
