// One payout line of a product widget: it accepts a payout of its type (and, when set, of its
// subtype and data, compared ignoring ASCII case) and shows it. The product widget hides every line
// before it hands the product's payouts out, then shows each line it gives a payout to. Fields:
// "payoutType" (EProductPayoutType as its number), "subtype", "data".
#pragma once

#include <string>

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace Quenby::Purchases::UI {

class UIBaseRewardPayoutItem : public platform::Component {
public:
    [[nodiscard]] EProductPayoutType PayoutType() const { return _payoutType; }
    [[nodiscard]] const std::string& Subtype() const { return _subtype; }
    [[nodiscard]] const std::string& Data() const { return _data; }

    // Clears what the line shows; nothing here.
    virtual void ResetPayoutData() {}
    // Shows payout; nothing here.
    virtual void SetPayoutData(const ProductPayoutData&) {}
    // True when payout has the line's type and, where the line sets them, its subtype and data.
    [[nodiscard]] virtual bool ContainsPayout(const ProductPayoutData& payout) const;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("payoutType", &UIBaseRewardPayoutItem::_payoutType)
            .Field("subtype", &UIBaseRewardPayoutItem::_subtype)
            .Field("data", &UIBaseRewardPayoutItem::_data);
    }

private:
    EProductPayoutType _payoutType = EProductPayoutType::Other;
    std::string _subtype;
    std::string _data;
};

}  // namespace Quenby::Purchases::UI
