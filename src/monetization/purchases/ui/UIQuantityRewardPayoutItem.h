// A payout line that shows the payout's quantity as a whole number. Fields: those of
// UIBaseRewardPayoutItem and "rewardsAmountText".
#pragma once

#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Quenby::Purchases::UI {

class UIQuantityRewardPayoutItem : public UIBaseRewardPayoutItem {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Writes the quantity, rounded to a whole number, into the amount text.
    void SetPayoutData(const ProductPayoutData& payout) override;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        UIBaseRewardPayoutItem::RegisterFields(registration);
        registration.Field("rewardsAmountText", &UIQuantityRewardPayoutItem::_rewardsAmountText);
    }

private:
    platform::Ref<platform::Text> _rewardsAmountText;
};

}  // namespace Quenby::Purchases::UI
