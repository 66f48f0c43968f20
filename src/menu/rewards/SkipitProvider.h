// The skip currency "Skipit": one unit pays where a rewarded ad would, and it is in play (shown and
// spendable) only while rewarded ads are switched on. A fractional amount below 1 does not pay.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {

class IMenuRewardedAds;
class IMenuWallet;

class SkipitProvider final {
public:
    static constexpr const char* CurrencyId = "Skipit";

    using Inject = platform::di::Inject<IMenuRewardedAds&, IMenuWallet&>;
    SkipitProvider(IMenuRewardedAds& ads, IMenuWallet& currencies);
    SkipitProvider(const SkipitProvider&) = delete;
    SkipitProvider& operator=(const SkipitProvider&) = delete;

    // At least one whole unit held and rewarded ads on.
    [[nodiscard]] bool CanSpend() const;
    [[nodiscard]] bool IsSkipitsEnabled() const;
    // Spends one unit (its change events fire), reports it and raises SkipitSpendInsteadOfWatchAd;
    // callers check CanSpend first.
    void SpendSkipitInsteadOfWatchAd(std::string_view itemType, std::string_view itemId,
                                     std::string_view placement);
    // Reports a spend without changing the amount.
    void TrackSpendEvent(int price, std::string_view resourceType, std::string_view resourceId,
                         std::string_view placement);

    platform::Event<> SkipitSpendInsteadOfWatchAd;

private:
    IMenuRewardedAds& _adsRewardsService;
    IMenuWallet& _currencies;
};

}  // namespace brevok::Menu
