/*
 * Turns the configured upgrade types into card records in two passes: the provider first supplies
 * an item per type, then each item is combined with the stage, the ad offer and the player's
 * stats. The card's level is counted from the current stage, but its stat gain from the stage the
 * type's own level falls in.
 */
#include "core_upgrades/core/cards/CoreUpgradesDataFactory.h"

#include "battle/meta/MetaController.h"
#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace brevok::CoreUpgrades {

using Skins::Upgrades::UpgradeItemData;

CoreUpgradesViewData CoreUpgradesDataFactory::Create() {
    return CoreUpgradesViewData(CreateUpgradesDataCollection());
}

std::vector<CoreUpgradeData> CoreUpgradesDataFactory::CreateUpgradesDataCollection() {
    const std::vector<UpgradeItemData> items = GetUpgradeItemDataCollection();
    const int currentStageNumber = _stageEvaluator.GetCurrentStageNumber();
    std::vector<CoreUpgradeData> upgrades;
    upgrades.reserve(items.size());
    for (const UpgradeItemData& item : items) {
        upgrades.push_back(CreateSingleUpgradeData(item, currentStageNumber));
    }
    return upgrades;
}

CoreUpgradeData CoreUpgradesDataFactory::CreateSingleUpgradeData(const UpgradeItemData& item,
                                                                 int currentStageNumber) {
    CoreUpgradeData data;
    data.UpgradeType = item.UpgradeType;
    data.CardState = GetUpgradeState(item.UpgradeType, _stageEvaluator.IsMaxLevelInStage(item.Level),
                                     item.IsUpgradeBySoftAvailable);
    // With 5 upgrades per stage and current stage 2, item level 11 gives 11 - 10 - 1 = 0 and level
    // 14 gives 3. When the level changes to 0, UICoreUpgradeCardAnimator plays the show animation
    // instead of the upgrade bounce.
    data.Level = item.Level - currentStageNumber * _config.MaxUpgradesPerStage() - 1;
    data.CurrentEffectValue = item.CurrentValue;
    data.UpgradeEffectValue = GetUpgradeEffectValue(item);
    data.UpgradeCost = item.SoftPrice;
    data.IsMiniShopAvailable = _config.IsMinishopEnabled();
    return data;
}

float CoreUpgradesDataFactory::GetUpgradeEffectValue(const UpgradeItemData& item) {
    return item.CurrentValue -
           GetPreviousStageMaxValue(item.UpgradeType, _stageEvaluator.GetStageNumberFromLevel(item.Level));
}

ECoreUpgradeCardState CoreUpgradesDataFactory::GetUpgradeState(app::EUpgradeType upgradeType, bool isMaxLevel,
                                                               bool canBeBought) {
    // The cap is tested first, so a capped card offers no purchase even when the player could pay
    // for one.
    if (isMaxLevel) {
        return ECoreUpgradeCardState::MAX_LEVEL;
    }
    if (canBeBought) {
        return ECoreUpgradeCardState::AVAILABLE;
    }
    if (_adsModeController.CanBeShownWithAds(upgradeType)) {
        return ECoreUpgradeCardState::AVAILABLE_BY_AD;
    }
    return ECoreUpgradeCardState::LOCKED_BY_COST;
}

float CoreUpgradesDataFactory::GetPreviousStageMaxValue(app::EUpgradeType upgradeType, int stageNumber) {
    // Stage 0 has no stage before it, so it starts from level 1. For a later stage the + 1 turns
    // the last index of the stage before into a level: index 10 gives level 11.
    const int level = stageNumber == 0 ? 1 : _stageEvaluator.GetLastUpgradeIndexInStage(stageNumber - 1) + 1;
    return _metaController.GetPlayerStatValue(upgradeType, level);
}

std::vector<UpgradeItemData> CoreUpgradesDataFactory::GetUpgradeItemDataCollection() {
    const std::vector<app::EUpgradeType>& types = _config.UpgradeTypes();
    std::vector<UpgradeItemData> items;
    items.reserve(types.size());
    for (app::EUpgradeType type : types) {
        items.push_back(_upgradeItemDataProvider.CreateDataFor(type));
    }
    return items;
}

}  // namespace brevok::CoreUpgrades
