// A widget that a popup hosts: the popup calls its four hooks as it shows and hides, and listens to
// its three requests (close with a reason, lock or unlock the popup's input, lock or unlock the
// back button). Each request for false takes one lock and each request for true releases one; the
// host counts them. Derived widgets raise requests through the protected raisers.
#pragma once

#include "menu/ui_kit/EOfferPopupCloseReason.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace brevok::UIKit {

class BaseUIWidget : public platform::Component {
public:
    virtual void OnShowStarted() {}
    virtual void OnShowFinished() {}
    virtual void OnHideStarted() {}
    virtual void OnHideFinished() {}

    platform::Event<EOfferPopupCloseReason> ClosePopupRequested;
    platform::Event<bool> ChangePopupInteractableRequested;
    platform::Event<bool> ChangePopupBackButtonInteractableRequested;

protected:
    void InvokeClosePopupRequested(EOfferPopupCloseReason reason) { ClosePopupRequested.Invoke(reason); }
    void InvokeChangePopupInteractable(bool isInteractable) {
        ChangePopupInteractableRequested.Invoke(isInteractable);
    }
    void InvokeChangePopupBackButtonInteractableRequested(bool isInteractable) {
        ChangePopupBackButtonInteractableRequested.Invoke(isInteractable);
    }
};

}  // namespace brevok::UIKit
