// Binds the tooltip of locked rewards (TrophyRoadTooltipInvoker, made at container start) with its
// params, then every tooltip module in order. A module of the trophy road's installer.
#pragma once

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

    void InstallBindings(platform::di::Container& container) override;

private:
    TrophyRoadTooltipParams _trophyRoadTooltipParams;
    std::vector<std::shared_ptr<BaseTrophyRoadRewardTooltipAssetInstaller>> _modules;
};

}  // namespace Dravik::Quests::Tooltips
