/*
 * Two sources drive the button: screen snapshots passed to SetContent, and the purchase service's
 * start and finish events, which flip a progress flag and run SetContent again with the
 * controller's current snapshot. SetContent combines both into _canBuy, which sets the button's
 * state and is checked again on a tap.
 */
#include "quests/battle_pass/purchase_views/UIBattlePassPremiumButtonWidget.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/ui/UIBattlePassLevelCell.h"

namespace brevok::BattlePass {

void UIBattlePassPremiumButtonWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassPremiumButtonWidget>(registry, "UIBattlePassPremiumButtonWidget")
        .Field("activeState", &UIBattlePassPremiumButtonWidget::_activeStateCanvasGroup)
        .Field("inactiveState", &UIBattlePassPremiumButtonWidget::_inactiveStateCanvasGroup)
        .Field("purchaseButton", &UIBattlePassPremiumButtonWidget::_purchaseButton)
        .Field("priceLabel", &UIBattlePassPremiumButtonWidget::_priceLabel)
        .Field("valuePercentLabel", &UIBattlePassPremiumButtonWidget::_valuePercentLabel);
}

// The handlers capture this, so OnDestroy has to drop both subscriptions.
void UIBattlePassPremiumButtonWidget::Construct(BattlePassScreenController& screen,
                                                BattlePassPremiumPurchaseService& purchase) {
    _screenController = &screen;
    _premiumPurchaseService = &purchase;
    _started = purchase.PurchaseStarted.Subscribe([this] {
        // The flag must change before SetContent runs, because _canBuy is worked out from it; the
        // other way round the button would stay live until the next refresh.
        _isPurchaseInProgress = true;
        SetContent(*_screenController->Snapshot());
    });
    _finished = purchase.PurchaseFinished.Subscribe([this] {
        _isPurchaseInProgress = false;
        SetContent(*_screenController->Snapshot());
    });
}

void UIBattlePassPremiumButtonWidget::Awake() {
    if (platform::Button* button = _purchaseButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            // _canBuy is false until the first SetContent, so a tap before any content starts
            // nothing.
            if (_canBuy && _screenController != nullptr) {
                _screenController->StartPremiumPurchase();
            }
        });
    }
}

void UIBattlePassPremiumButtonWidget::OnDestroy() {
    if (platform::Button* button = _purchaseButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    // Null means Construct never ran, and then there are no purchase subscriptions to drop.
    if (_premiumPurchaseService != nullptr) {
        _premiumPurchaseService->PurchaseStarted.Unsubscribe(_started);
        _premiumPurchaseService->PurchaseFinished.Unsubscribe(_finished);
    }
}

// With premium off, the pass available and a price of "4.99", the button is live. Once a purchase
// starts, the same snapshot gives a dead button, and after it finishes a live one again unless the
// snapshot now shows premium as active.
void UIBattlePassPremiumButtonWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    const bool active = snapshot.IsPremiumActivated;
    SetGroupShown(_activeStateCanvasGroup.Get(), active);
    SetGroupShown(_inactiveStateCanvasGroup.Get(), !active);
    if (platform::Text* price = _priceLabel.Get()) {
        price->SetText(snapshot.PremiumPrice);
    }
    if (platform::Text* percent = _valuePercentLabel.Get()) {
        // The value is already a whole percent: 300 is shown as "300%".
        percent->SetText(std::to_string(snapshot.PremiumValuePercent) + "%");
    }
    // Without a price the store does not know the product yet: nothing to buy.
    _canBuy = !active && snapshot.IsAvailable && !_isPurchaseInProgress && !snapshot.PremiumPrice.empty();
    if (platform::Button* button = _purchaseButton.Get()) {
        button->SetInteractable(_canBuy);
    }
}

}  // namespace brevok::BattlePass
