// Binds the tooltip of locked rewards (TrophyRoadTooltipInvoker, made at container start) with its
// params, then every tooltip module in order. A module of the trophy road's installer. FromAssets
// reads the params from ui/quests/trophy_road_tooltip.json ("screenBorderMargin", "stepDuration",
// "targetPosition" [x, y], "showDelay", "hideDelay"); a missing file or key keeps the default.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "quests/trophy_road/services/BaseTrophyRoadAssetInstaller.h"
#include "quests/trophy_road/tooltips/TrophyRoadTooltipInvoker.h"

namespace Dravik::Quests::Tooltips {

class TrophyRoadTooltipAssetInstaller final : public TrophyRoad::BaseTrophyRoadAssetInstaller {
public:
    explicit TrophyRoadTooltipAssetInstaller(
        TrophyRoadTooltipParams trophyRoadTooltipParams = {},
        std::vector<std::shared_ptr<BaseTrophyRoadRewardTooltipAssetInstaller>> modules = {})
        : _trophyRoadTooltipParams(trophyRoadTooltipParams), _modules(std::move(modules)) {}

    [[nodiscard]] static TrophyRoadTooltipAssetInstaller FromAssets(
        const std::filesystem::path& assetsRoot,
        std::vector<std::shared_ptr<BaseTrophyRoadRewardTooltipAssetInstaller>> modules = {});

    void InstallBindings(platform::di::Container& container) override;
    [[nodiscard]] const TrophyRoadTooltipParams& Params() const { return _trophyRoadTooltipParams; }

private:
    TrophyRoadTooltipParams _trophyRoadTooltipParams;
    std::vector<std::shared_ptr<BaseTrophyRoadRewardTooltipAssetInstaller>> _modules;
};

}  // namespace Dravik::Quests::Tooltips
