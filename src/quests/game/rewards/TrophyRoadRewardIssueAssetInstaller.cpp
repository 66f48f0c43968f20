/*
 * Registers the claim listener and hands the container its own copy of the config.
 */
#include "quests/game/rewards/TrophyRoadRewardIssueAssetInstaller.h"

#include "platform/di/Container.h"
#include "quests/game/rewards/QuestsRewardsViewProvider.h"
#include "quests/game/rewards/TrophyRoadRewardIssueService.h"
#include "quests/library/panel/IQuestViewController.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace brevok::Quests::TrophyRoad {

void TrophyRoadRewardIssueAssetInstaller::InstallBindings(platform::di::Container& container) {
    // NonLazy matters because the service works by listening: if it were made on first request, it
    // would miss earlier claims.
    container.BindInterfacesTo<TrophyRoadRewardIssueService>().AsSingle().NonLazy();
    // The factory captures a copy, so it does not depend on this installer staying alive.
    container.Bind<TrophyRoadRewardIssueConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<TrophyRoadRewardIssueConfig>(config);
        })
        .AsSingle();
}

}  // namespace brevok::Quests::TrophyRoad
