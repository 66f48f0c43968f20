/*
 * Forwards a button's clicks as the widget's own events, from Awake until OnDestroy.
 */
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardButtonWidget.h"

#include "platform/ui/Button.h"

namespace brevok::CoreUpgrades::Widgets {

void UICoreUpgradeCardButtonWidget::OnClick() {
    InvokeClick();
    if (_invokeUpgradeRequestOnClick) {
        // Type and cost come from the record held at this moment, so a refresh changes the price
        // without a new subscription.
        InvokeUpgradeRequest(Data().UpgradeType, Data().UpgradeCost, _costType);
    }
}

void UICoreUpgradeCardButtonWidget::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnClick(); });
    }
}

void UICoreUpgradeCardButtonWidget::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

}  // namespace brevok::CoreUpgrades::Widgets
