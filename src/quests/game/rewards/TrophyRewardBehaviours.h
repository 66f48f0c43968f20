// The game's granters and tooltip rows of its three trophy-road reward kinds (a currency amount, a
// currency amount at the level's rate, booster packs), and the installer of each kind (its granter,
// then its tooltip collector, each to its interfaces, made on first use). A granter grants its item
// through the rewards collector under the resource type "quest" and the collection's id; an item
// the economy cannot parse (an unknown currency, a negative amount) grants nothing. A tooltip row is
// the item's icon and amount.
#pragma once

#include <string>

#include "battle/rewards/ERewardType.h"
#include "platform/di/Inject.h"
#include "quests/game/rewards/TrophyRewardsData.h"
#include "quests/trophy_road/rewards/BaseTrophyRewardCollectBehaviour.h"
#include "quests/trophy_road/services/BaseTrophyRoadAssetInstaller.h"
#include "quests/trophy_road/tooltips/BaseTrophyRewardTooltipBehaviour.h"

namespace project::Rewards {
class RewardsCollector;
class RewardsTooltipsDataProvider;
}  // namespace project::Rewards

namespace brevok::Quests::UI {
class QuestsRewardsViewProvider;
}

namespace brevok::Quests::TrophyRoad::Rewards {

// The resource type of everything the trophy road grants.
inline constexpr const char* kQuestResourceType = "quest";

template <project::Rewards::ERewardType Type>
class TrophyRewardBehaviour final
    : public Dravik::Quests::TrophyRoad::BaseTrophyRewardCollectBehaviour<TrophyRewardData<Type>> {
public:
    using Inject = platform::di::Inject<project::Rewards::RewardsCollector&, UI::QuestsRewardsViewProvider&>;
    using Interfaces = platform::di::Interfaces<Dravik::Quests::TrophyRoad::ITrophyRewardCollect>;

    TrophyRewardBehaviour(project::Rewards::RewardsCollector& rewardsCollector,
                          UI::QuestsRewardsViewProvider& questsRewardsViewProvider)
        : _rewardsCollector(rewardsCollector), _questsRewardsViewProvider(questsRewardsViewProvider) {}
    TrophyRewardBehaviour(const TrophyRewardBehaviour&) = delete;
    TrophyRewardBehaviour& operator=(const TrophyRewardBehaviour&) = delete;

protected:
    void Collect(const std::string& questsCollectionId, const TrophyRewardData<Type>& reward,
                 const std::string& placement) override;

private:
    project::Rewards::RewardsCollector& _rewardsCollector;
    UI::QuestsRewardsViewProvider& _questsRewardsViewProvider;
};

template <project::Rewards::ERewardType Type>
class TrophyRewardTooltipBehaviour final
    : public Dravik::Quests::Tooltips::BaseTrophyRewardTooltipBehaviour<TrophyRewardData<Type>> {
public:
    using Inject = platform::di::Inject<project::Rewards::RewardsTooltipsDataProvider&>;
    using Interfaces = platform::di::Interfaces<Dravik::Quests::Tooltips::ITrophyRewardTooltipDataCollector>;

    explicit TrophyRewardTooltipBehaviour(project::Rewards::RewardsTooltipsDataProvider& tooltipsDataProvider)
        : _tooltipsDataProvider(tooltipsDataProvider) {}
    TrophyRewardTooltipBehaviour(const TrophyRewardTooltipBehaviour&) = delete;
    TrophyRewardTooltipBehaviour& operator=(const TrophyRewardTooltipBehaviour&) = delete;

protected:
    [[nodiscard]] Dravik::Tooltips::TooltipData GetTooltipData(const TrophyRewardData<Type>& data) override;

private:
    project::Rewards::RewardsTooltipsDataProvider& _tooltipsDataProvider;
};

template <project::Rewards::ERewardType Type>
class TrophyRewardKindAssetInstaller final : public Dravik::Quests::TrophyRoad::BaseTrophyRoadAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

using CurrencyTrophyRewardBehaviour = TrophyRewardBehaviour<project::Rewards::ERewardType::CURRENCY>;
using CurrencyByLevelTrophyRewardBehaviour =
    TrophyRewardBehaviour<project::Rewards::ERewardType::CURRENCY_BY_LEVEL>;
using SkinsBoosterTrophyRewardBehaviour = TrophyRewardBehaviour<project::Rewards::ERewardType::SKINS_BOOSTER>;
using CurrencyTrophyRewardTooltipBehaviour =
    TrophyRewardTooltipBehaviour<project::Rewards::ERewardType::CURRENCY>;
using CurrencyByLevelTrophyRewardTooltipBehaviour =
    TrophyRewardTooltipBehaviour<project::Rewards::ERewardType::CURRENCY_BY_LEVEL>;
using SkinsBoosterTrophyRewardTooltipBehaviour =
    TrophyRewardTooltipBehaviour<project::Rewards::ERewardType::SKINS_BOOSTER>;
using CurrencyTrophyRoadAssetInstaller =
    TrophyRewardKindAssetInstaller<project::Rewards::ERewardType::CURRENCY>;
using CurrencyByLevelTrophyRoadAssetInstaller =
    TrophyRewardKindAssetInstaller<project::Rewards::ERewardType::CURRENCY_BY_LEVEL>;
using SkinsBoosterTrophyRoadAssetInstaller =
    TrophyRewardKindAssetInstaller<project::Rewards::ERewardType::SKINS_BOOSTER>;

}  // namespace brevok::Quests::TrophyRoad::Rewards
