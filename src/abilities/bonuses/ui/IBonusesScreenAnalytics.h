// Where the pre-battle bonus screen reports the consumable currency it earns and spends: the bonus
// analytics' two currency events, in the same form. Main thread only.
#pragma once

#include <string_view>

#include "app/types/ECostType.h"
#include "battle/rewards/EBonusType.h"

namespace brevok::Bonuses::UI {

class IBonusesScreenAnalytics {
public:
    virtual ~IBonusesScreenAnalytics() = default;
    // One unit of the kind was granted for costType; availableAmount is the new amount.
    virtual void TrackCurrencyEarnEvent(EBonusType type, int availableAmount, app::ECostType costType,
                                        std::string_view placement) = 0;
    // One unit of the kind was picked; availableAmount is the amount when picked.
    virtual void TrackCurrencySpendEvent(EBonusType type, int availableAmount, std::string_view placement) = 0;
};

}  // namespace brevok::Bonuses::UI
