/*
 * Chooses the concrete record class for a sheet cell from its type text, and binds the two
 * factories that do so. Requirement types go through a chain of string comparisons, while reward
 * types are first parsed to an enum member and then switched on. Either way the caller gets a
 * newly made record or an exception, never null.
 */
#include "quests/game/sheet/QuestsSheetFactories.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "battle/rewards/ERewardType.h"
#include "platform/di/Container.h"
#include "quests/game/requirements/GameRequirementsData.h"
#include "quests/game/rewards/TrophyRewardsData.h"

namespace brevok::Quests::BalanceSheets {

std::shared_ptr<Dravik::Quests::BaseRequirementData> QuestRequirementsDataFactory::CreateRequirementData(
    const std::string& type, int amount, const std::string& data) const {
    // Only "fight_started" and "win_game" use this flag; the other types ignore the data cell.
    // Text such as "pvp" is not rejected but gives the non-PvP kind.
    const bool isPvp = data == "PVP";
    // Whole strings are compared, so the order of these tests does not matter: "daily_game_enter"
    // does not match "game_enter".
    if (type == "game_enter") {
        return std::make_shared<Dravik::Quests::Requirements::RequirementGameEnterData>(amount);
    }
    if (type == "daily_game_enter") {
        return std::make_shared<Dravik::Quests::Requirements::RequirementDailyGameEnterData>(amount);
    }
    if (type == "ad_watch_after_game") {
        return std::make_shared<RequirementAdRewardedWatchData>(amount);
    }
    if (type == "building_owner_changed") {
        return std::make_shared<RequirementBuildingOwnerChangedData>(amount);
    }
    if (type == "enemy_kill") {
        return std::make_shared<RequirementEnemyKillData>(amount);
    }
    if (type == "fight_started") {
        return std::make_shared<RequirementFightStartedData>(amount, isPvp);
    }
    if (type == "win_game") {
        return std::make_shared<RequirementWinGameData>(amount, isPvp);
    }
    if (type == "open_booster") {
        return std::make_shared<RequirementOpenBoosterData>(amount);
    }
    if (type == "upgrade_card") {
        return std::make_shared<RequirementUpgradeCardData>(amount);
    }
    if (type == "mirage_daily_game_enter") {
        return std::make_shared<MirageDailyLogin::RequirementMirageDailyGameEnterData>(amount);
    }
    throw std::invalid_argument("Unknown requirement type: " + type);
}

std::shared_ptr<const Dravik::Quests::TrophyRoad::BaseTrophyRoadRewardData>
TrophyRoadRewardsDataFactory::CreateRewardData(const std::string& type, const std::string& id,
                                               int amount) const {
    using project::Rewards::ERewardType;
    ERewardType rewardType = ERewardType::NONE;
    // The upper-casing works on a copy so that the error below can quote the cell as it was
    // written.
    std::string memberName = type;
    // The parameter is unsigned char because toupper is undefined for negative char values. For
    // example "currency_by_level" becomes "CURRENCY_BY_LEVEL", the underscores staying as they
    // are.
    std::transform(memberName.begin(), memberName.end(), memberName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (!project::Rewards::RewardTypeExtensions::TryParse(memberName, rewardType)) {
        throw std::invalid_argument("Invalid reward type: " + type);
    }
    switch (rewardType) {
        case ERewardType::CURRENCY:
            return std::make_shared<CurrencyTrophyRewardData>(id, amount);
        case ERewardType::CURRENCY_BY_LEVEL:
            return std::make_shared<CurrencyByLevelTrophyRewardData>(id, amount);
        case ERewardType::SKINS_BOOSTER:
            return std::make_shared<SkinsBoosterTrophyRewardData>(id, amount);
        // Reached by names that parse as a member but have no trophy road record here. A new
        // reward kind needs its own case above before the sheet can use it.
        default:
            throw std::invalid_argument("Unsupported reward type: " +
                                        project::Rewards::RewardTypeExtensions::MemberName(rewardType));
    }
}

// Neither factory has fields, so one shared instance of each can serve every user.
void QuestsBalanceSheetsFactoriesAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<TrophyRoadRewardsDataFactory>().AsSingle();
    container.BindInterfacesTo<QuestRequirementsDataFactory>().AsSingle();
}

}  // namespace brevok::Quests::BalanceSheets
