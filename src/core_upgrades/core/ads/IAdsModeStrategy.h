// Which core-upgrade cards a rewarded ad may pay for. The two checks run after a soft-currency change
// and after a completed core upgrade; they return true when the answer of CanBeShownWithAds may have
// changed for some card. Main thread.
#pragma once

#include <string_view>

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"

namespace brevok::CoreUpgrades {

class IAdsModeStrategy {
public:
    virtual ~IAdsModeStrategy() = default;
    [[nodiscard]] virtual bool CanBeShownWithAds(app::EUpgradeType upgradeType) const = 0;
    virtual bool CheckNewStrategyForCurrency(std::string_view currencyId, float amount) = 0;
    virtual bool CheckNewStrategyForUpgrade(app::EUpgradeType upgradeType, app::ECostType costType) = 0;
};

// Every unaffordable card may be paid with an ad.
class AlwaysAdsModeStrategy final : public IAdsModeStrategy {
public:
    [[nodiscard]] bool CanBeShownWithAds(app::EUpgradeType) const override { return true; }
    bool CheckNewStrategyForCurrency(std::string_view, float) override { return false; }
    bool CheckNewStrategyForUpgrade(app::EUpgradeType, app::ECostType) override { return false; }
};

// No card is paid with an ad.
class NeverAdsModeStrategy final : public IAdsModeStrategy {
public:
    [[nodiscard]] bool CanBeShownWithAds(app::EUpgradeType) const override { return false; }
    bool CheckNewStrategyForCurrency(std::string_view, float) override { return false; }
    bool CheckNewStrategyForUpgrade(app::EUpgradeType, app::ECostType) override { return false; }
};

}  // namespace brevok::CoreUpgrades
