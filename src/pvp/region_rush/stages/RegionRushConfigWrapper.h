// Reads of the race config: a stage index past the table wraps around (index modulo the stage
// count); a stage number without a visual entry gets the first entry (reported once at load).
#pragma once

#include "platform/di/Inject.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"

namespace brevok::RegionRush {

class RegionRushConfigWrapper final {
public:
    using Inject = platform::di::Inject<const RegionRushConfig&>;
    explicit RegionRushConfigWrapper(const RegionRushConfig& config) : _config(config) {}
    RegionRushConfigWrapper(const RegionRushConfigWrapper&) = delete;
    RegionRushConfigWrapper& operator=(const RegionRushConfigWrapper&) = delete;

    [[nodiscard]] int BotsCount() const { return _config.BotsCount(); }
    [[nodiscard]] int StagesCount() const { return static_cast<int>(_config.StagesData().size()); }
    [[nodiscard]] const Quenby::SkinSystem::Filter& LeaderSkinFilter() const {
        return _config.LeaderSkinFilter();
    }
    [[nodiscard]] const Quenby::SkinSystem::Filter& ColorSkinFilter() const {
        return _config.ColorSkinFilter();
    }
    // The stage at index modulo the stage count (the config keeps at least one stage).
    [[nodiscard]] const RegionRushStageData& GetDataForStage(int stageIndex) const;
    // The first visual entry of that stage number, else the first entry.
    [[nodiscard]] const RegionRushStageVisualData& GetVisualDataForStage(int stageNumber) const;
    [[nodiscard]] platform::Color GetLeaderboardBackgroundColor(int stageNumber) const;
    [[nodiscard]] const RegionRushConfig& Config() const { return _config; }

private:
    const RegionRushConfig& _config;
};

}  // namespace brevok::RegionRush
