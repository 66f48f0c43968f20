// Builds the cards' data on every refresh: per configured type, in configured order, what the card
// offers (its state), its level inside the current stage, the stat now and the stat gained in the
// type's stage, and the soft price of the next level. It keeps nothing between calls. Whether a
// rewarded ad is loaded plays no part: the card's ad button shows that itself. Main thread.
#pragma once

#include <vector>

#include "core_upgrades/core/cards/CoreUpgradesViewData.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class MetaController;
}

namespace brevok::Skins::Upgrades {
class UpgradeItemDataProvider;
struct UpgradeItemData;
}  // namespace brevok::Skins::Upgrades

namespace brevok::CoreUpgrades {

class CoreUpgradesAdsModeController;
class CoreUpgradesConfigWrapper;
class CoreUpgradesStageEvaluator;

class CoreUpgradesDataFactory {
public:
    using Inject = platform::di::Inject<Skins::Upgrades::UpgradeItemDataProvider&,
                                        CoreUpgradesStageEvaluator&, CoreUpgradesConfigWrapper&,
                                        CoreUpgradesAdsModeController&, Gameplays::MetaController&>;
    CoreUpgradesDataFactory(Skins::Upgrades::UpgradeItemDataProvider& upgradeItemDataProvider,
                            CoreUpgradesStageEvaluator& stageEvaluator, CoreUpgradesConfigWrapper& config,
                            CoreUpgradesAdsModeController& adsModeController, Gameplays::MetaController& meta)
        : _upgradeItemDataProvider(upgradeItemDataProvider),
          _stageEvaluator(stageEvaluator),
          _config(config),
          _adsModeController(adsModeController),
          _metaController(meta) {}
    CoreUpgradesDataFactory(const CoreUpgradesDataFactory&) = delete;
    CoreUpgradesDataFactory& operator=(const CoreUpgradesDataFactory&) = delete;

    // Fresh data of every card.
    [[nodiscard]] CoreUpgradesViewData Create();
    // One record per configured type, in configured order, over one reading of the current stage.
    [[nodiscard]] std::vector<CoreUpgradeData> CreateUpgradesDataCollection();
    [[nodiscard]] CoreUpgradeData CreateSingleUpgradeData(const Skins::Upgrades::UpgradeItemData& item,
                                                          int currentStageNumber);
    // The stat now minus the stat at the first level of the type's own stage.
    [[nodiscard]] float GetUpgradeEffectValue(const Skins::Upgrades::UpgradeItemData& item);
    // First match wins: capped, affordable, offered for an ad, else locked.
    [[nodiscard]] ECoreUpgradeCardState GetUpgradeState(app::EUpgradeType upgradeType, bool isMaxLevel,
                                                        bool canBeBought);
    // The player's stat value of the type at the first level of stageNumber (level 1 for stage 0).
    [[nodiscard]] float GetPreviousStageMaxValue(app::EUpgradeType upgradeType, int stageNumber);

private:
    [[nodiscard]] std::vector<Skins::Upgrades::UpgradeItemData> GetUpgradeItemDataCollection();

    Skins::Upgrades::UpgradeItemDataProvider& _upgradeItemDataProvider;
    CoreUpgradesStageEvaluator& _stageEvaluator;
    CoreUpgradesConfigWrapper& _config;
    CoreUpgradesAdsModeController& _adsModeController;
    Gameplays::MetaController& _metaController;
};

}  // namespace brevok::CoreUpgrades
