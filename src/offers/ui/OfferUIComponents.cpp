/*
 * Makes the offer UI's component types known to templates by calling the static Register that
 * these types carry, so a component's name and field names stay beside its own code. Types that
 * also take the injectors can have a Construct run on them, as UICountdownWidget and
 * UIDoNotMissOutView do. Nothing is kept between calls. The app's animation relay has no such call
 * here and is registered directly, behind a lookup.
 */
#include "offers/ui/OfferUIComponents.h"

#include "app/components/AnimatorEventsHandler.h"
#include "offers/ui/UIAnimator.h"
#include "offers/ui/UIAnimatorAutoDisabler.h"
#include "offers/ui/UIAnimatorControllerModule.h"
#include "offers/ui/UICountdownWidget.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIIapCloseOfferWhenPurchasedWidget.h"
#include "offers/ui/UIIapLockOfferWhilePurchasingWidget.h"
#include "offers/ui/UIIapOfferGroupViewWidget.h"
#include "offers/ui/UIIapOfferPriceWidget.h"
#include "offers/ui/UIIapOfferProduct.h"
#include "offers/ui/UIIapOfferPurchaseButtonWidget.h"
#include "offers/ui/UINoAdsOfferAnimatorWidget.h"
#include "offers/ui/UIOfferAnimationsOrchestratorWidget.h"
#include "offers/ui/UIOfferBackButtonWidget.h"
#include "offers/ui/UIOfferButton.h"
#include "offers/ui/UIOfferButtonsPresenter.h"
#include "offers/ui/UIOfferCloseButtonWidget.h"
#include "offers/ui/UIOfferCloseByExpiredWidget.h"
#include "offers/ui/UIOfferInteractableController.h"
#include "offers/ui/UIOfferPopup.h"
#include "offers/ui/UIOfferShineAnimator.h"
#include "offers/ui/UIRepeatableScaleChanger.h"
#include "offers/ui/UIShineEffect.h"
#include "offers/ui/UIShineSequenceWidget.h"
#include "offers/ui/UISkinOfferContentPayoutItem.h"
#include "offers/ui/UISkinOfferHeaderWidget.h"
#include "offers/ui/UISkinOfferRewardWidget.h"

namespace brevok::OfferSystem::UI {

// Expects a registry that does not hold the offer components yet: the relay is looked up first,
// while the other registrations run unconditionally.
void RegisterOfferUIComponents(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    UIOfferPopup::Register(registry, injectors);
    UIOfferInteractableController::Register(registry);
    UIOfferBackButtonWidget::Register(registry, injectors);
    UIOfferCloseButtonWidget::Register(registry);
    UIIapOfferPriceWidget::Register(registry);
    UIIapOfferProduct::Register(registry);
    UIIapOfferGroupViewWidget::Register(registry, injectors);
    // Needs the injectors because its Construct takes the clock and the offer definitions, which
    // it uses to limit the countdown.
    UICountdownWidget::Register(registry, injectors);
    UIIapLockOfferWhilePurchasingWidget::Register(registry, injectors);
    UIOfferCloseByExpiredWidget::Register(registry, injectors);
    UIIapOfferPurchaseButtonWidget::Register(registry, injectors);
    UIIapCloseOfferWhenPurchasedWidget::Register(registry, injectors);
    // Goes through the injectors although its Construct takes no service: that call is where the
    // view wires its buttons and parts.
    UIDoNotMissOutView::Register(registry, injectors);
    UIOfferAnimationsOrchestratorWidget::Register(registry);
    UIOfferButton::Register(registry, injectors);
    UIOfferButtonsPresenter::Register(registry, injectors);
    // The animation relay is the app's; the offer popups are its first template users.
    if (registry.Find("AnimatorEventsHandler") == nullptr) {
        // The name must match the one in the lookup, or a relay registered earlier would not be
        // noticed. UIAnimator and UIAnimatorAutoDisabler both work with this component.
        registry.Register<app::AnimatorEventsHandler>("AnimatorEventsHandler");
    }
    // The registry is enough for UIAnimator, which reaches its assets through the UiSystem of its
    // node.
    UIAnimator::Register(registry);
    UIAnimatorControllerModule::Register(registry);
    UIRepeatableScaleChanger::Register(registry);
    UIAnimatorAutoDisabler::Register(registry);
    UIShineEffect::Register(registry);
    UIShineSequenceWidget::Register(registry);
    UIOfferShineAnimator::Register(registry);
    UINoAdsOfferAnimatorWidget::Register(registry);
    UISkinOfferContentPayoutItem::Register(registry, injectors);
    UISkinOfferHeaderWidget::Register(registry);
    UISkinOfferRewardWidget::Register(registry);
}

}  // namespace brevok::OfferSystem::UI
