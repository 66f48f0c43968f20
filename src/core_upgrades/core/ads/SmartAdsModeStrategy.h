// At most one card at a time is paid with an ad: the target, saved as
// "core_upgrades.smart_ad_upgrade_type" (0 = none) whenever it changes. A change after a completed
// upgrade is committed at once; one on a currency change is left to the commit of whatever changed
// the currency (a grant, a spend), so it never commits half of another change. After a
// completed upgrade the card just bought becomes the target when its next level is unaffordable and
// not capped, else the highest lower-level such card; an ad upgrade clears it, and so does soft
// currency that now pays for it. A saved target that is no configured type is dropped on
// construction. Main thread.
#pragma once

#include "core_upgrades/core/ads/IAdsModeStrategy.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Skins::Upgrades {
class UpgradeItemDataProvider;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;
class CoreUpgradesStageEvaluator;

class SmartAdsModeStrategy final : public IAdsModeStrategy {
public:
    using Inject = platform::di::Inject<Skins::Upgrades::UpgradeItemDataProvider&, CoreUpgradesConfigWrapper&,
                                        CoreUpgradesStageEvaluator&, platform::ISettingsStore&>;
    SmartAdsModeStrategy(Skins::Upgrades::UpgradeItemDataProvider& items, CoreUpgradesConfigWrapper& config,
                         CoreUpgradesStageEvaluator& stages, platform::ISettingsStore& store);
    SmartAdsModeStrategy(const SmartAdsModeStrategy&) = delete;
    SmartAdsModeStrategy& operator=(const SmartAdsModeStrategy&) = delete;

    [[nodiscard]] bool CanBeShownWithAds(app::EUpgradeType upgradeType) const override;
    bool CheckNewStrategyForCurrency(std::string_view currencyId, float amount) override;
    bool CheckNewStrategyForUpgrade(app::EUpgradeType upgradeType, app::ECostType costType) override;

    [[nodiscard]] app::EUpgradeType Target() const { return _upgradeTypeToShowBySmartAd; }
    [[nodiscard]] bool HasTargetUpgrade() const {
        return _upgradeTypeToShowBySmartAd != app::EUpgradeType::None;
    }
    [[nodiscard]] bool IsTrackedUpgradeType(app::EUpgradeType type) const;
    [[nodiscard]] bool CanBeUpgradedByAds(app::EUpgradeType type) const;
    [[nodiscard]] bool CanBeSetAsTarget(app::EUpgradeType type) const;
    bool TrySetUpgradeAsTarget(app::EUpgradeType type);
    [[nodiscard]] bool IsAllUpgradesAtStartIndexInStage() const;
    // None when no other type below upgradedLevel can be paid with an ad.
    [[nodiscard]] app::EUpgradeType GetBestLowerLevelTarget(app::EUpgradeType upgradedType,
                                                            int upgradedLevel) const;
    bool TryGetLowerUpgradeForTarget(app::EUpgradeType upgradedType, app::EUpgradeType& lower) const;

private:
    void SetUpgradeTypeToShowBySmartAd(app::EUpgradeType type, bool commit = true);
    void ResetUpgradeTypeToShowBySmartAd(bool commit = true);

    Skins::Upgrades::UpgradeItemDataProvider& _upgradeItemDataProvider;
    CoreUpgradesConfigWrapper& _configWrapper;
    CoreUpgradesStageEvaluator& _stageEvaluator;
    platform::ISettingsStore& _store;
    app::EUpgradeType _upgradeTypeToShowBySmartAd = app::EUpgradeType::None;
};

}  // namespace brevok::CoreUpgrades
