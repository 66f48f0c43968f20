/*
 * Deals payouts out to lines greedily: a first pass clears every line and collects the usable
 * ones, a second matches payouts against those left.
 */
#include "monetization/purchases/ui/UIRewardsPayoutsWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace Quenby::Purchases::UI {

void UIRewardsPayoutsWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRewardsPayoutsWidget>("UIRewardsPayoutsWidget")
        .Field("rewardsItems", &UIRewardsPayoutsWidget::_rewardsItems);
}

void UIRewardsPayoutsWidget::SetPayouts(const ProductPayoutsData& payouts) {
    std::vector<UIBaseRewardPayoutItem*> free;
    for (const auto& ref : _rewardsItems) {
        if (UIBaseRewardPayoutItem* item = ref.Get()) {
            item->ResetPayoutData();
            item->GetGameObject().SetActive(false);
            free.push_back(item);
        }
    }
    for (const ProductPayoutData& payout : payouts.Payouts) {
        // List order decides between lines that both match: one with an empty subtype placed
        // before one set to "gold" takes a gold payout of their type first.
        for (auto line = free.begin(); line != free.end(); ++line) {
            if ((*line)->ContainsPayout(payout)) {
                (*line)->GetGameObject().SetActive(true);
                (*line)->SetPayoutData(payout);
                // Erasing invalidates line, so the loop must end right after it.
                free.erase(line);
                break;
            }
        }
    }
}

}  // namespace Quenby::Purchases::UI
