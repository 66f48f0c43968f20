#include "menu/rewards/SkipitProvider.h"

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

SkipitProvider::SkipitProvider(brevok::Modules::Ads::AdsRewardsService& ads,
                               Quenby::Currencies::CurrencyManager& currencies,
                               Quenby::Currencies::CurrenciesAnalyticsBridge& analytics)
    : _adsRewardsService(ads), _analytics(analytics), _skipitsCurrency(currencies.GetCurrency(CurrencyId)) {}

bool SkipitProvider::CanSpend() const {
    return _skipitsCurrency != nullptr && _skipitsCurrency->Amount() >= 1.0f &&
           _adsRewardsService.IsEnabled();
}

bool SkipitProvider::IsSkipitsEnabled() const {
    return _adsRewardsService.IsEnabled();
}

void SkipitProvider::SpendSkipitInsteadOfWatchAd(std::string_view itemType, std::string_view itemId,
                                                 std::string_view placement) {
    if (_skipitsCurrency == nullptr) {
        platform::Log::Error("SkipitProvider", "SpendSkipitInsteadOfWatchAd", "no currency Skipit");
        return;
    }
    _skipitsCurrency->Spend(1.0f);
    _analytics.TrackCurrencySpend(*_skipitsCurrency, 1, itemType, itemId, placement);
    SkipitSpendInsteadOfWatchAd.Invoke();
}

void SkipitProvider::TrackSpendEvent(int price, std::string_view resourceType, std::string_view resourceId,
                                     std::string_view placement) {
    if (_skipitsCurrency != nullptr) {
        _analytics.TrackCurrencySpend(*_skipitsCurrency, price, resourceType, resourceId, placement);
    }
}

}  // namespace brevok::Menu
