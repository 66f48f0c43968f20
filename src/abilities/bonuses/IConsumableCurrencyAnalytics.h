// The currency reports of bonus units by currency id, as the economy's analytics take them. Bound by
// the composition over the economy's currency analytics; without it nothing is reported.
#pragma once

#include <string_view>

namespace brevok::Bonuses {

class IConsumableCurrencyAnalytics {
public:
    virtual ~IConsumableCurrencyAnalytics() = default;
    virtual void TrackCurrencyEarn(std::string_view currencyId, int value, float balance,
                                   std::string_view resourceType, std::string_view resourceId,
                                   std::string_view placement, bool isBought, std::string_view skinId) = 0;
    virtual void TrackCurrencySpend(std::string_view currencyId, int price, float balance,
                                    std::string_view resourceType, std::string_view resourceId,
                                    std::string_view placement, std::string_view skinId) = 0;
};

}  // namespace brevok::Bonuses
