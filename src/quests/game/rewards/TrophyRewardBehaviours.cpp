/*
 * Holds the template bodies for granting a reward, describing it in a tooltip and binding both.
 * Granting converts the item through the view provider before handing it to the collector; the
 * tooltip works straight from the wrapped record. The explicit instantiations at the end make the
 * bodies available to other source files.
 */
#include "quests/game/rewards/TrophyRewardBehaviours.h"

#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "platform/di/Container.h"
#include "quests/game/rewards/QuestsRewardsViewProvider.h"

namespace brevok::Quests::TrophyRoad::Rewards {

template <project::Rewards::ERewardType Type>
void TrophyRewardBehaviour<Type>::Collect(const std::string& questsCollectionId,
                                          const TrophyRewardData<Type>& reward,
                                          const std::string& placement) {
    project::Rewards::RewardEntityData record;
    // The popup's list uses this same conversion, so an item that grants nothing here is also left
    // out of the popup.
    if (!_questsRewardsViewProvider.TryParseReward(&reward, record)) {
        return;
    }
    _rewardsCollector.CollectReward(record, kQuestResourceType, questsCollectionId, 0, placement);
}

template <project::Rewards::ERewardType Type>
Dravik::Tooltips::TooltipData TrophyRewardTooltipBehaviour<Type>::GetTooltipData(
    const TrophyRewardData<Type>& data) {
    return _tooltipsDataProvider.CreateRewardData(data.RewardData());
}

template <project::Rewards::ERewardType Type>
void TrophyRewardKindAssetInstaller<Type>::InstallBindings(platform::di::Container& container) {
    // Each Type yields a class of its own, so the three kinds bind separate granters and tooltip
    // rows under the same interfaces.
    container.BindInterfacesTo<TrophyRewardBehaviour<Type>>().AsSingle();
    container.BindInterfacesTo<TrophyRewardTooltipBehaviour<Type>>().AsSingle();
}

// The member bodies are visible only in this source file. A further Type needs instantiating here
// too, or code that uses its installer will not link.
template class TrophyRewardBehaviour<project::Rewards::ERewardType::CURRENCY>;
template class TrophyRewardBehaviour<project::Rewards::ERewardType::CURRENCY_BY_LEVEL>;
template class TrophyRewardBehaviour<project::Rewards::ERewardType::SKINS_BOOSTER>;
template class TrophyRewardTooltipBehaviour<project::Rewards::ERewardType::CURRENCY>;
template class TrophyRewardTooltipBehaviour<project::Rewards::ERewardType::CURRENCY_BY_LEVEL>;
template class TrophyRewardTooltipBehaviour<project::Rewards::ERewardType::SKINS_BOOSTER>;
template class TrophyRewardKindAssetInstaller<project::Rewards::ERewardType::CURRENCY>;
template class TrophyRewardKindAssetInstaller<project::Rewards::ERewardType::CURRENCY_BY_LEVEL>;
template class TrophyRewardKindAssetInstaller<project::Rewards::ERewardType::SKINS_BOOSTER>;

}  // namespace brevok::Quests::TrophyRoad::Rewards
