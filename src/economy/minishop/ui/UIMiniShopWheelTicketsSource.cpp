/*
 * Shows the current step of the ticket claim and passes button presses on to the tickets service.
 * Button handlers last from Awake to OnDestroy, while the service's events are followed only from
 * OnSetup to OnDisable. Both events lead to UpdateView, which redraws the whole view from the
 * service's present state. The subscribed flag also decides whether a press may claim.
 */
#include "economy/minishop/ui/UIMiniShopWheelTicketsSource.h"

#include <string>

#include "app/extensions/TransformExtensions.h"
#include "economy/minishop/MiniShopFeatureSeams.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::MiniShop {

void UIMiniShopWheelTicketsSource::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UIMiniShopWheelTicketsSource>(registry, "UIMiniShopWheelTicketsSource");
    RegisterFields(registration);
    registration.Field("freeButton", &UIMiniShopWheelTicketsSource::_freeButton)
        .Field("adButton", &UIMiniShopWheelTicketsSource::_adButton)
        .Field("amountText", &UIMiniShopWheelTicketsSource::_amountText)
        .Field("inactiveElements", &UIMiniShopWheelTicketsSource::_inactiveElements)
        .Field("inactiveTimer", &UIMiniShopWheelTicketsSource::_inactiveTimer);
}

void UIMiniShopWheelTicketsSource::Awake() {
    if (platform::Button* free = _freeButton.Get()) {
        _freeClicked = free->Clicked.Subscribe([this] { Claim(app::ECostType::FREE); });
    }
    if (Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get()) {
        // The ad button reports its own cost type, which is handed on unchanged; the free button
        // has none to report and uses FREE.
        _adRewarded = ad->RewardRequested.Subscribe([this](app::ECostType costType, int) { Claim(costType); });
    }
}

void UIMiniShopWheelTicketsSource::OnDestroy() {
    Unsubscribe();
    if (platform::Button* free = _freeButton.Get()) {
        free->Clicked.Unsubscribe(_freeClicked);
    }
    if (Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get()) {
        ad->RewardRequested.Unsubscribe(_adRewarded);
    }
    _freeClicked = 0;
    _adRewarded = 0;
}

void UIMiniShopWheelTicketsSource::OnSetup(const MiniShopSourceData&) {
    // Setup can run again without a disable in between; dropping the old subscriptions first
    // avoids a double redraw for each event.
    Unsubscribe();
    // Leaving here keeps the subscribed flag false, so presses on a view without the service claim
    // nothing.
    if (_tickets == nullptr) {
        return;
    }
    _claimsChanged = _tickets->ClaimsChanged.Subscribe([this] { UpdateView(); });
    _timerLaunched = _tickets->TimerLaunched.Subscribe([this] { UpdateView(); });
    _isSubscribed = true;
    UpdateView();
}

// Nothing subscribes again on enable: after a disable, the view neither follows the service nor
// claims until the next OnSetup.
void UIMiniShopWheelTicketsSource::OnDisable() { Unsubscribe(); }

void UIMiniShopWheelTicketsSource::Unsubscribe() {
    if (_isSubscribed && _tickets != nullptr) {
        _tickets->ClaimsChanged.Unsubscribe(_claimsChanged);
        _tickets->TimerLaunched.Unsubscribe(_timerLaunched);
    }
    // Cleared whether or not anything was subscribed, so OnDestroy can repeat the call after
    // OnDisable without effect.
    _isSubscribed = false;
    _claimsChanged = 0;
    _timerLaunched = 0;
}

// Uses the service without a null check, so it may only be reached from OnSetup after its check,
// or from the handlers registered there.
void UIMiniShopWheelTicketsSource::UpdateView() {
    platform::Button* free = _freeButton.Get();
    Menu::UIBaseGetRewardButtonWidget* ad = _adButton.Get();
    if (!_tickets->HasClaimLeft()) {
        app::TransformExtensions::SetActiveAll(_inactiveElements, true);
        if (free != nullptr) {
            free->GetGameObject().SetActive(false);
        }
        if (ad != nullptr) {
            ad->GetGameObject().SetActive(false);
        }
        if (Store::UILocalizedTimerWidget* timer = _inactiveTimer.Get()) {
            timer->SetData(_tickets->NextResetTime());
        }
        // With no claim left there is no current step to ask about, so the step's price and amount
        // are not read.
        return;
    }
    app::TransformExtensions::SetActiveAll(_inactiveElements, false);
    // Exactly one of the two buttons shows for a step: the free one when the step is free,
    // otherwise the ad one.
    const bool isFree = _tickets->IsCurrentStepFree();
    if (free != nullptr) {
        free->GetGameObject().SetActive(isFree);
    }
    if (ad != nullptr) {
        ad->GetGameObject().SetActive(!isFree);
        // The ad button's state is brought up to date only when it is shown, after its object has
        // been activated.
        if (!isFree) {
            ad->ChangeState(true);
            ad->UpdateState();
        }
    }
    if (platform::Text* amount = _amountText.Get()) {
        amount->SetParameter("VALUE", std::to_string(_tickets->CurrentStepAmount()));
    }
}

void UIMiniShopWheelTicketsSource::Claim(app::ECostType costType) {
    // A press from a view that is not set up, or a step already gone, claims nothing.
    if (_isSubscribed) {
        (void)_tickets->TryClaim(costType);
    }
}

}  // namespace brevok::MiniShop
