/*
 * Two JSON records are read up front and turned into configs; the bindings later give the
 * container its own copy of each, so resolving a config loads no asset.
 */
#include "menu/region_progress/RegionProgressConfigsAssetInstaller.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace brevok::RegionProgress {
namespace {

// Returns the JSON by value, so the record outlives the asset handle, which ends with the if. A
// missing asset gives an empty object, which Load takes like any other record.
nlohmann::json LoadRecord(platform::Assets& assets, const char* key) {
    if (auto asset = assets.Load(key)) {
        return asset->Json();
    }
    platform::Log::Error("RegionProgressConfigsAssetInstaller", "FromAssets",
                         std::string(key) + " is missing; its defaults are used");
    return nlohmann::json::object();
}

}  // namespace

RegionProgressConfigsAssetInstaller RegionProgressConfigsAssetInstaller::FromAssets(platform::Assets& assets) {
    return RegionProgressConfigsAssetInstaller(
        RegionProgressConfig::Load(LoadRecord(assets, ConfigKey), ConfigKey),
        RegionProgressVisualConfig::Load(LoadRecord(assets, VisualConfigKey), VisualConfigKey));
}

void RegionProgressConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures the shared pointer by value, so the config it copies from stays alive
    // even after the installer is gone.
    container.Bind<RegionProgressConfig>()
        .FromFactory([config = _config](platform::di::Container&) { return std::make_unique<RegionProgressConfig>(*config); })
        .AsSingle();
    container.Bind<RegionProgressVisualConfig>()
        .FromFactory([config = _visualConfig](platform::di::Container&) {
            return std::make_unique<RegionProgressVisualConfig>(*config);
        })
        .AsSingle();
}

}  // namespace brevok::RegionProgress
