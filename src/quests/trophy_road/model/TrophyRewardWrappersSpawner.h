// Builds a collection's road when the collection is initialized: every reward of every road config
// of that collection (ordinal match, configs and rewards in array order) becomes a loaded wrapper.
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "quests/library/systems/IQuestInitializableModule.h"

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadConfigs;
class TrophyRoadRewardsContainer;
class TrophyRoadRewardsFactory;

class TrophyRewardWrappersSpawner final : public IQuestInitializableModule {
public:
    using Inject =
        platform::di::Inject<const TrophyRoadConfigs&, const TrophyRoadRewardsFactory&, TrophyRoadRewardsContainer&>;
    using Interfaces = platform::di::Interfaces<IQuestInitializableModule>;

    TrophyRewardWrappersSpawner(const TrophyRoadConfigs& trophyRoadConfigs, const TrophyRoadRewardsFactory& factory,
                                TrophyRoadRewardsContainer& rewardsContainer)
        : _trophyRoadConfigs(trophyRoadConfigs), _factory(factory), _rewardsContainer(rewardsContainer) {}
    TrophyRewardWrappersSpawner(const TrophyRewardWrappersSpawner&) = delete;
    TrophyRewardWrappersSpawner& operator=(const TrophyRewardWrappersSpawner&) = delete;

    void InitializeSystem(const std::string& collectionId) override;

private:
    const TrophyRoadConfigs& _trophyRoadConfigs;
    const TrophyRoadRewardsFactory& _factory;
    TrophyRoadRewardsContainer& _rewardsContainer;
};

}  // namespace Dravik::Quests::TrophyRoad
