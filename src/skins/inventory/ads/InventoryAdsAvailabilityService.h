// Whether the inventory's ad path is open right now, whatever the skin: rewarded ads are on and the
// mini store is not set to take the place of ads for the upgrade currency (IsAdsPathEnabled); and,
// for IsAdsPathAvailable, an ad is ready or a "Skipit" can be spent in its place. The readiness is
// evaluated at start and on every change of the ads' readiness or of the "Skipit" amount, and
// AvailabilityChanged is raised at the first evaluation and then only when the value flips.
#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "skins/inventory/ads/InventoryAdsSeams.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::MiniShop {
class IMiniShopPopupController;
}

namespace brevok::Inventory {

class InventoryItemUpgradeController;

class InventoryAdsAvailabilityService final : public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    static constexpr const char* SkipitCurrencyId = "Skipit";

    using Inject =
        platform::di::Inject<IInventoryRewardedAds&, IInventorySkipits&, MiniShop::IMiniShopPopupController&,
                             InventoryItemUpgradeController&, Quenby::Currencies::CurrencyManager&>;
    InventoryAdsAvailabilityService(IInventoryRewardedAds& adsRewardsService,
                                    IInventorySkipits& skipitProvider,
                                    MiniShop::IMiniShopPopupController& miniShopPopupController,
                                    InventoryItemUpgradeController& upgrades,
                                    Quenby::Currencies::CurrencyManager& currencies);
    InventoryAdsAvailabilityService(const InventoryAdsAvailabilityService&) = delete;
    InventoryAdsAvailabilityService& operator=(const InventoryAdsAvailabilityService&) = delete;

    // Follows the ads' readiness and the "Skipit" amount, then evaluates once.
    void Initialize() override;
    void Dispose() override;

    // The mini store opens instead of ads and sells the upgrade currency.
    [[nodiscard]] bool IsMiniStoreShownInsteadOfAds() const;
    // Rewarded ads are on and the mini store does not replace them.
    [[nodiscard]] bool IsAdsPathEnabled() const;
    // IsAdsPathEnabled, and an ad is ready or a "Skipit" can be spent.
    [[nodiscard]] bool IsAdsPathAvailable() const;

    // The new IsAdsPathAvailable.
    platform::Event<bool> AvailabilityChanged;

private:
    void Evaluate();

    IInventoryRewardedAds& _adsRewardsService;
    IInventorySkipits& _skipitProvider;
    MiniShop::IMiniShopPopupController& _miniShopPopupController;
    InventoryItemUpgradeController& _upgrades;
    Quenby::Currencies::CurrencyManager& _currencies;
    Quenby::Currencies::Currency* _skipitCurrency = nullptr;
    std::optional<bool> _lastAvailability;
    platform::SubscriptionId _adsChanged = 0;
    platform::SubscriptionId _skipitChanged = 0;
};

}  // namespace brevok::Inventory
