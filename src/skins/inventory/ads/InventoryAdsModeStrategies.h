// For which skins the inventory may offer an ad to pay the currency part of an upgrade: a strategy
// per ads mode (ALWAYS, NEVER; SMART in its own file), chosen once from the inventory config.
#pragma once

#include "app/types/ECostType.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {

class IInventoryAdsModeStrategy {
public:
    virtual ~IInventoryAdsModeStrategy() = default;
    // Whether the ad offer is allowed for the skin.
    [[nodiscard]] virtual bool CanShowUpgradeByAds(const Skins::BrevokSkin& skin) const = 0;
    // After the upgrade currency's amount changed: whether the allowed set changed.
    virtual bool IsStrategyChangedOnCurrencyUpdate() = 0;
    // After the skin was upgraded (already at its new level) with that payment: whether the allowed
    // set changed.
    virtual bool IsStrategyChangedOnUpgrade(const Skins::BrevokSkin& skin, app::ECostType costType) = 0;
};

// Every skin may be offered the ad; nothing ever changes.
class AlwaysInventoryAdsModeStrategy final : public IInventoryAdsModeStrategy {
public:
    [[nodiscard]] bool CanShowUpgradeByAds(const Skins::BrevokSkin&) const override { return true; }
    bool IsStrategyChangedOnCurrencyUpdate() override { return false; }
    bool IsStrategyChangedOnUpgrade(const Skins::BrevokSkin&, app::ECostType) override { return false; }
};

// No skin is offered the ad; nothing ever changes.
class NeverInventoryAdsModeStrategy final : public IInventoryAdsModeStrategy {
public:
    [[nodiscard]] bool CanShowUpgradeByAds(const Skins::BrevokSkin&) const override { return false; }
    bool IsStrategyChangedOnCurrencyUpdate() override { return false; }
    bool IsStrategyChangedOnUpgrade(const Skins::BrevokSkin&, app::ECostType) override { return false; }
};

}  // namespace brevok::Inventory
