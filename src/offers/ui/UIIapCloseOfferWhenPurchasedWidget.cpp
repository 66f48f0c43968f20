/*
 * Turns two outside events into requests to the offer popup: a purchase that lists the popup's
 * product asks for it to be non-interactable, and the end of the reward screens asks for it to
 * close as purchased. Both subscriptions are made afresh at show start, so Construct has to run
 * before that. A source that is still null then is left out for the whole show.
 */
#include "offers/ui/UIIapCloseOfferWhenPurchasedWidget.h"

#include "monetization/purchases/game/IAPRewardsUIFlowController.h"
#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/core/OfferDefinition.h"

namespace brevok::OfferSystem::UI {

void UIIapCloseOfferWhenPurchasedWidget::Register(platform::ComponentRegistry& registry,
                                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIapCloseOfferWhenPurchasedWidget>(registry, "UIIapCloseOfferWhenPurchasedWidget");
}

void UIIapCloseOfferWhenPurchasedWidget::Construct(IOffersPurchaseObserver& purchases,
                                                   IAPs::UI::IAPRewardsUIFlowController& rewardsFlow) {
    _purchases = &purchases;
    _rewardsFlow = &rewardsFlow;
}

void UIIapCloseOfferWhenPurchasedWidget::OnShowStarted() {
    // A repeated show start would otherwise leave two handlers on each event.
    _subscriptions.Clear();
    _isLocked = false;
    if (_purchases != nullptr) {
        _subscriptions.Add(
            _purchases->OffersPurchased,
            [this](const std::vector<OfferDefinition*>& definitions) { OnOffersPurchased(definitions); });
    }
    if (_rewardsFlow != nullptr) {
        _subscriptions.Add(_rewardsFlow->IAPRewardsCompleted, [this] { OnRewardsCompleted(); });
    }
}

void UIIapCloseOfferWhenPurchasedWidget::OnOffersPurchased(const std::vector<OfferDefinition*>& definitions) {
    for (const OfferDefinition* definition : definitions) {
        // One lock for the popup's last moments, however many purchases report this product.
        if (!_isLocked && definition->Config().IapId() == OfferModel().IAPId()) {
            // Set before the request, so a purchase reported from inside that call already finds
            // the lock taken.
            _isLocked = true;
            InvokeChangePopupInteractable(false);
            return;
        }
    }
}

void UIIapCloseOfferWhenPurchasedWidget::OnRewardsCompleted() {
    InvokeClosePopupRequested(UIKit::EOfferPopupCloseReason::PURCHASED);
}

}  // namespace brevok::OfferSystem::UI
