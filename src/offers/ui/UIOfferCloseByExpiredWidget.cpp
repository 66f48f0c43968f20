/*
 * Watches the state machine of the offer on show. Each show finds the machine through the
 * definitions collection by the model's id and subscribes to its changes; hiding or destruction
 * ends the subscription.
 */
#include "offers/ui/UIOfferCloseByExpiredWidget.h"

#include "offers/core/OfferDefinition.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemExpiredState.h"

namespace brevok::OfferSystem::UI {

void UIOfferCloseByExpiredWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOfferCloseByExpiredWidget>(registry, "UIOfferCloseByExpiredWidget");
}

void UIOfferCloseByExpiredWidget::OnShowStarted() {
    Unsubscribe();
    if (_offerDefinitionsCollection == nullptr) {
        return;
    }
    // Looked up anew on each show, since the model may name another offer. If the definition or
    // its machine is missing, the popup still shows but nothing here closes it.
    const OfferDefinition* definition = _offerDefinitionsCollection->GetById(OfferModel().Id());
    if (definition == nullptr || definition->StateMachine() == nullptr) {
        return;
    }
    _offerStateMachine = definition->StateMachine();
    _stateChanged = _offerStateMachine->StateChanged.Subscribe([this] { OnStateChanged(); });
}

// The event carries no state to this handler, so the machine's current one is tested by type; a
// null state fails the cast and is ignored.
void UIOfferCloseByExpiredWidget::OnStateChanged() {
    if (_offerStateMachine != nullptr &&
        dynamic_cast<const OfferSystemExpiredState*>(_offerStateMachine->CurrentState()) != nullptr) {
        InvokeClosePopupRequested(UIKit::EOfferPopupCloseReason::EXPIRED);
    }
}

// The machine pointer doubles as the subscribed flag, so a hide followed by destruction
// unsubscribes once.
void UIOfferCloseByExpiredWidget::Unsubscribe() {
    if (_offerStateMachine != nullptr) {
        _offerStateMachine->StateChanged.Unsubscribe(_stateChanged);
        _offerStateMachine = nullptr;
    }
}

}  // namespace brevok::OfferSystem::UI
