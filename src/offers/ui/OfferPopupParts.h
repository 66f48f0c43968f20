// What both offer popups do with their parts: the popup component, the interactable controller and
// every offer widget under the root are found once; the popup's four moments run the owner's
// handlers; a widget's close request goes to the owner and its lock requests to the interactable
// controller. Every subscription is bound to its owner's life: a popup may go without ever having
// woken, when OnDestroy does not run, and its parts may be gone first.
#pragma once

#include <functional>
#include <vector>

#include "menu/ui_kit/EOfferPopupCloseReason.h"
#include "offers/system/OfferUIModel.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Popup;
}  // namespace platform

namespace brevok::OfferSystem::UI {

class BaseUIOfferWidget;
class UIOfferInteractableController;

class OfferPopupParts {
public:
    struct Handlers {
        std::function<void()> ShowStarted;
        std::function<void()> ShowFinished;
        std::function<void()> HideStarted;
        std::function<void()> HideFinished;
        std::function<void(UIKit::EOfferPopupCloseReason)> CloseRequested;
    };

    void Connect(platform::GameObject& root, Handlers handlers);
    void Clear() { _subscriptions.Clear(); }

    // Hands the model to every widget, activates the root and shows the popup.
    void Show(platform::GameObject& root, const OfferUIModel& model);
    // Hides the popup unless it is hiding or hidden already.
    void Hide();

    // The widgets' side of the popup's moments.
    void ShowStarted() const;
    void ShowFinished() const;
    void HideStarted() const;
    void HideFinished() const;

    [[nodiscard]] UIOfferInteractableController* Interactable() const { return _interactable.Get(); }
    [[nodiscard]] const std::vector<BaseUIOfferWidget*>& Widgets() const { return _widgets; }
    // For the owner's own parts, bound the same way.
    [[nodiscard]] platform::SubscriptionBag& Subscriptions() { return _subscriptions; }

private:
    platform::Ref<platform::Popup> _popup;
    platform::Ref<UIOfferInteractableController> _interactable;
    std::vector<BaseUIOfferWidget*> _widgets;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::OfferSystem::UI
