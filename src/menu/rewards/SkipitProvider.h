// The skip currency "Skipit": one unit pays where a rewarded ad would, and it is in play (shown and
// spendable) only while rewarded ads are switched on. A fractional amount below 1 does not pay.
#pragma once

#include <string_view>

#include "economy/rewards/RewardSeams.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads {
class AdsRewardsService;
}

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
class CurrenciesAnalyticsBridge;
}  // namespace Quenby::Currencies

namespace brevok::Menu {

class SkipitProvider final : public project::Rewards::ISkipitProvider {
public:
    static constexpr const char* CurrencyId = "Skipit";

    using Interfaces = platform::di::Interfaces<project::Rewards::ISkipitProvider>;
    using Inject =
        platform::di::Inject<brevok::Modules::Ads::AdsRewardsService&, Quenby::Currencies::CurrencyManager&,
                             Quenby::Currencies::CurrenciesAnalyticsBridge&>;
    SkipitProvider(brevok::Modules::Ads::AdsRewardsService& ads,
                   Quenby::Currencies::CurrencyManager& currencies,
                   Quenby::Currencies::CurrenciesAnalyticsBridge& analytics);
    SkipitProvider(const SkipitProvider&) = delete;
    SkipitProvider& operator=(const SkipitProvider&) = delete;

    // At least one whole unit held and rewarded ads on.
    [[nodiscard]] bool CanSpend() const;
    [[nodiscard]] bool IsSkipitsEnabled() const override;
    // Spends one unit (its change events fire), reports it and raises SkipitSpendInsteadOfWatchAd;
    // callers check CanSpend first.
    void SpendSkipitInsteadOfWatchAd(std::string_view itemType, std::string_view itemId,
                                     std::string_view placement);
    // Reports a spend without changing the amount.
    void TrackSpendEvent(int price, std::string_view resourceType, std::string_view resourceId,
                         std::string_view placement);
    [[nodiscard]] Quenby::Currencies::Currency* SkipitsCurrency() const { return _skipitsCurrency; }

    platform::Event<> SkipitSpendInsteadOfWatchAd;

private:
    brevok::Modules::Ads::AdsRewardsService& _adsRewardsService;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _analytics;
    Quenby::Currencies::Currency* _skipitsCurrency = nullptr;
};

}  // namespace brevok::Menu
