// Shows a product's payouts on its payout lines: every line is reset and hidden, then each payout in
// order goes to the first unused line that accepts it, which shows it. A payout no line accepts is not
// shown; a line shows one payout at most. Field: "rewardsItems".
#pragma once

#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}

namespace Quenby::Purchases::UI {

class UIRewardsPayoutsWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void SetPayouts(const ProductPayoutsData& payouts);

private:
    std::vector<platform::Ref<UIBaseRewardPayoutItem>> _rewardsItems;
};

}  // namespace Quenby::Purchases::UI
