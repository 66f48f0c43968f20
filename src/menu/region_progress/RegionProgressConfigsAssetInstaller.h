// Binds the region bar's two configs as single instances: the switch (RegionProgressConfig) and the
// look (RegionProgressVisualConfig). FromAssets reads them from "ui/menu/region_progress_config" and
// "ui/menu/region_progress_visual_config"; a missing asset is logged and its defaults are bound.
#pragma once

#include <memory>

#include "menu/region_progress/RegionProgressConfig.h"
#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "platform/di/Installer.h"

namespace platform {
class Assets;
}

namespace brevok::RegionProgress {

class RegionProgressConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    static constexpr const char* ConfigKey = "ui/menu/region_progress_config";
    static constexpr const char* VisualConfigKey = "ui/menu/region_progress_visual_config";

    RegionProgressConfigsAssetInstaller(RegionProgressConfig config, RegionProgressVisualConfig visualConfig)
        : _config(std::make_shared<RegionProgressConfig>(std::move(config))),
          _visualConfig(std::make_shared<RegionProgressVisualConfig>(std::move(visualConfig))) {}
    [[nodiscard]] static RegionProgressConfigsAssetInstaller FromAssets(platform::Assets& assets);

    void InstallBindings(platform::di::Container& container) override;

private:
    std::shared_ptr<RegionProgressConfig> _config;
    std::shared_ptr<RegionProgressVisualConfig> _visualConfig;
};

}  // namespace brevok::RegionProgress
