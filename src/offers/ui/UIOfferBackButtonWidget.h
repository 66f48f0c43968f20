// Closes its offer popup with CLICKED when the platform back button is pressed, unless blocked
// (the popup's interactable controller blocks it while the popup is locked or its close button is
// not there yet). Listens from its construction to its destruction.
#pragma once

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Menu {
class BackButtonWrapper;
}

namespace brevok::OfferSystem::UI {

class UIOfferBackButtonWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Menu::BackButtonWrapper& backButton);

    void ChangeBlockState(bool isBlocked) { _isBlocked = isBlocked; }
    [[nodiscard]] bool IsBlocked() const { return _isBlocked; }
    // A press as the platform reports it.
    void OnBackButtonRaised();

protected:
    void OnDestroy() override;

private:
    Menu::BackButtonWrapper* _backButton = nullptr;
    platform::SubscriptionId _pressed = 0;
    bool _isBlocked = false;
};

}  // namespace brevok::OfferSystem::UI
