// A payout line that shows the payout's quantity in "rewardsFormat" (default "{0:F0}", a whole
// number). Fields: those of UIBaseRewardPayoutItem, "rewardsAmountText" and "rewardsFormat".
#pragma once

#include <string>

#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Quenby::Purchases::UI {

class UIQuantityRewardPayoutItem : public UIBaseRewardPayoutItem {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Writes the quantity in the line's format into the amount text.
    void SetPayoutData(const ProductPayoutData& payout) override;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        UIBaseRewardPayoutItem::RegisterFields(registration);
        registration.Field("rewardsAmountText", &UIQuantityRewardPayoutItem::_rewardsAmountText)
            .Field("rewardsFormat", &UIQuantityRewardPayoutItem::_rewardsFormat);
    }

private:
    platform::Ref<platform::Text> _rewardsAmountText;
    std::string _rewardsFormat = "{0:F0}";
};

}  // namespace Quenby::Purchases::UI
