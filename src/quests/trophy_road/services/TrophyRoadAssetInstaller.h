// Binds the trophy road's services, each a single instance made at once, bound to itself and its
// interfaces, in this order: TrophyRoadStatesHandler, TrophyRoadProvider,
// TrophyRewardWrappersSpawner, TrophyRoadUnreachablePointsProvider, TrophyRoadRewardsFactory,
// TrophyRoadRewardsContainer, TrophyRoadPointsService, TrophyRoadRewardEntityStateUpdater,
// TrophyRoadRewardClickController, TrophyRoadRewardEntitiesContainer; the markers' spawner
// TrophyRoadItemSpawner (made on first use); then every module, in order.
// Run it after the quests' installer, so that its quest modules join activations after the
// library's (the points service asks for the collection's timer). The road configs are bound by
// the quests' configs installer (TrophyRoadConfigsInstaller).
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "quests/trophy_road/services/BaseTrophyRoadAssetInstaller.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadAssetInstaller final : public platform::di::IInstaller {
public:
    explicit TrophyRoadAssetInstaller(std::vector<std::shared_ptr<BaseTrophyRoadAssetInstaller>> modules = {})
        : _modules(std::move(modules)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<BaseTrophyRoadAssetInstaller>> _modules;
};

}  // namespace Dravik::Quests::TrophyRoad
