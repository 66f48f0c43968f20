// Counts the locks on an offer popup's input and on its back button. A request for false takes a
// lock, one for true releases one; a state changes only when its count crosses zero. While the
// popup is locked its blocker (the canvas group "blocker" over the popup) catches every touch and
// the back button is blocked; the back button is also blocked while it has locks of its own.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
}

namespace brevok::OfferSystem::UI {

class UIOfferBackButtonWidget;

class UIOfferInteractableController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The parts: the "blocker" canvas group and a back-button widget on this object (either may be
    // missing; the counts still run).
    void Bind(platform::CanvasGroup* canvasBlocker, UIOfferBackButtonWidget* backButtonWidget);

    void TryChangeCommonInteractable(bool isActive);
    void TryChangeBackButtonInteractable(bool isActive);
    void UpdateCanvasInteractableIfPossible();
    void UpdateBackButtonInteractableIfPossible();

    [[nodiscard]] bool IsCanvasInteractable() const { return _isCanvasInteractable; }
    [[nodiscard]] bool IsBackButtonInteractable() const { return _isBackButtonInteractable; }
    // Blocked when either the popup or the back button has a lock.
    [[nodiscard]] bool IsBackButtonBlocked() const { return !_isCanvasInteractable || !_isBackButtonInteractable; }

protected:
    void Awake() override;

private:
    void ApplyBackButtonBlock();

    platform::Ref<platform::CanvasGroup> _canvasBlocker;
    platform::Ref<UIOfferBackButtonWidget> _backButtonWidget;
    int _canvasLockCount = 0;
    int _backButtonLockCount = 0;
    bool _isCanvasInteractable = true;
    bool _isBackButtonInteractable = true;
};

}  // namespace brevok::OfferSystem::UI
