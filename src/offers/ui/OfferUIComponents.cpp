#include "offers/ui/OfferUIComponents.h"

#include "offers/ui/UICountdownWidget.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIIapCloseOfferWhenPurchasedWidget.h"
#include "offers/ui/UIIapLockOfferWhilePurchasingWidget.h"
#include "offers/ui/UIIapOfferPriceWidget.h"
#include "offers/ui/UIIapOfferPurchaseButtonWidget.h"
#include "offers/ui/UIOfferAnimationsOrchestratorWidget.h"
#include "offers/ui/UIOfferBackButtonWidget.h"
#include "offers/ui/UIOfferButton.h"
#include "offers/ui/UIOfferButtonsPresenter.h"
#include "offers/ui/UIOfferCloseByExpiredWidget.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "offers/ui/UIOfferPopup.h"

namespace brevok::OfferSystem::UI {

void RegisterOfferUIComponents(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    UIOfferPopup::Register(registry, injectors);
    UIOfferInteractableController::Register(registry);
    UIOfferBackButtonWidget::Register(registry, injectors);
    UIIapOfferPriceWidget::Register(registry);
    UICountdownWidget::Register(registry, injectors);
    UIIapLockOfferWhilePurchasingWidget::Register(registry, injectors);
    UIOfferCloseByExpiredWidget::Register(registry, injectors);
    UIIapOfferPurchaseButtonWidget::Register(registry, injectors);
    UIIapCloseOfferWhenPurchasedWidget::Register(registry, injectors);
    UIDoNotMissOutView::Register(registry, injectors);
    UIOfferAnimationsOrchestratorWidget::Register(registry);
    UIOfferButton::Register(registry, injectors);
    UIOfferButtonsPresenter::Register(registry, injectors);
}

}  // namespace brevok::OfferSystem::UI
