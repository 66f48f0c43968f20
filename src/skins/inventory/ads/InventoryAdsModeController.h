// Holds the strategy of the inventory config's ads mode and says, through it, for which skins the ad
// offer is allowed; raises StrategyUpdated when an upgrade or a change of the upgrade currency's
// amount changed the allowed set. The strategy and the upgrade currency are taken at the first
// question, not at construction: the container starts before the balance sheets have set the
// inventory config and the upgrade currency's choice, and both are then kept for the run.
#pragma once

#include <memory>

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/inventory/ads/InventoryAdsModeStrategies.h"

namespace Quenby::Currencies {
class Currency;
}

namespace brevok::Inventory {

class InventoryAdsModeStrategyFactory;
class InventoryItemUpgradeController;

class InventoryAdsModeController final : public platform::di::IInitializable,
                                         public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<InventoryAdsModeStrategyFactory&, InventoryConfig&,
                                        InventoryItemUpgradeController&>;
    InventoryAdsModeController(InventoryAdsModeStrategyFactory& factory, InventoryConfig& config,
                               InventoryItemUpgradeController& upgrades);
    ~InventoryAdsModeController() override;
    InventoryAdsModeController(const InventoryAdsModeController&) = delete;
    InventoryAdsModeController& operator=(const InventoryAdsModeController&) = delete;

    // Follows the upgrades; the upgrade currency is followed from the first question on.
    void Initialize() override;
    void Dispose() override;

    // The strategy's answer for the skin.
    [[nodiscard]] bool CanShowUpgradeByAds(const Skins::BrevokSkin& skin);
    // The strategy, chosen at the first call from the config's ads mode.
    [[nodiscard]] IInventoryAdsModeStrategy& Strategy();

    platform::Event<> StrategyUpdated;

private:
    void OnCurrencyChanged();
    void OnUpgradeStarted(const Skins::BrevokSkin& skin, app::ECostType costType);

    InventoryAdsModeStrategyFactory& _factory;
    InventoryConfig& _config;
    InventoryItemUpgradeController& _upgrades;
    std::unique_ptr<IInventoryAdsModeStrategy> _strategy;
    Quenby::Currencies::Currency* _upgradeCurrency = nullptr;
    platform::SubscriptionId _currencyChanged = 0;
    platform::SubscriptionId _upgradeStarted = 0;
    bool _isDisposed = false;
};

}  // namespace brevok::Inventory
