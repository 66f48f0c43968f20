/*
 * Puts the skip currency's rules over the wallet and the ad service. It keeps no balance of its
 * own: each question reads both services afresh, so an answer holds only for the moment it is
 * given.
 */
#include "menu/rewards/SkipitProvider.h"

#include "menu/seams/MenuEconomySeams.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

SkipitProvider::SkipitProvider(IMenuRewardedAds& ads, IMenuWallet& currencies)
    : _adsRewardsService(ads), _currencies(currencies) {}

bool SkipitProvider::CanSpend() const {
    return _currencies.Has(CurrencyId) && _currencies.Amount(CurrencyId) >= 1.0 &&
           _adsRewardsService.IsEnabled();
}

bool SkipitProvider::IsSkipitsEnabled() const {
    return _adsRewardsService.IsEnabled();
}

// Checks only that the currency exists, not the amount or the ad switch. Without the currency
// nothing is spent and no event is raised.
void SkipitProvider::SpendSkipitInsteadOfWatchAd(std::string_view itemType, std::string_view itemId,
                                                 std::string_view placement) {
    if (!_currencies.Has(CurrencyId)) {
        platform::Log::Error("SkipitProvider", "SpendSkipitInsteadOfWatchAd", "no currency Skipit");
        return;
    }
    _currencies.Spend(CurrencyId, 1, itemType, itemId, placement);
    // Raised after the wallet call, so listeners run once the spend has been made.
    SkipitSpendInsteadOfWatchAd.Invoke();
}

void SkipitProvider::TrackSpendEvent(int price, std::string_view resourceType, std::string_view resourceId,
                                     std::string_view placement) {
    _currencies.TrackSpend(CurrencyId, price, resourceType, resourceId, placement);
}

}  // namespace brevok::Menu
