/*
 * Translates a reward button's result into an upgrade request for the card's type, while
 * subscribed between Awake and OnDestroy.
 */
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardByAdWidget.h"

#include "menu/rewards/UIBaseGetRewardButtonWidget.h"

namespace brevok::CoreUpgrades::Widgets {

void UICoreUpgradeCardByAdWidget::OnRewardRequested(app::ECostType costType, int cost) {
    // The cost is the button's, not the record's: with an UpgradeCost of 500, a report of ADS and
    // 1 still asks for 1.
    InvokeUpgradeRequest(Data().UpgradeType, cost, costType);
}

void UICoreUpgradeCardByAdWidget::Awake() {
    if (Menu::UIBaseGetRewardButtonWidget* button = _rewardButton.Get()) {
        _rewardRequested = button->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { OnRewardRequested(costType, cost); });
    }
}

void UICoreUpgradeCardByAdWidget::OnDestroy() {
    if (Menu::UIBaseGetRewardButtonWidget* button = _rewardButton.Get()) {
        button->RewardRequested.Unsubscribe(_rewardRequested);
    }
    _rewardRequested = 0;
}

}  // namespace brevok::CoreUpgrades::Widgets
