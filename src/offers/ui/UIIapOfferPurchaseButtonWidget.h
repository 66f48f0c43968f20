// The buy button of an offer popup: while the popup shows (show start to hide start) a click
// starts the offer's purchase through the offer purchase flow, which ignores taps while one runs.
// Fields: "purchaseButton".
#pragma once

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}
namespace brevok::OfferSystem {
class OfferPurchaseFlowService;
}

namespace brevok::OfferSystem::UI {

class UIIapOfferPurchaseButtonWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(OfferPurchaseFlowService& purchaseFlow) { _purchaseFlow = &purchaseFlow; }
    // A button found by a template path.
    void SetButton(platform::Button* button);

    void OnShowStarted() override;
    void OnHideStarted() override { StopListening(); }

protected:
    void OnDestroy() override { StopListening(); }

private:
    void StopListening();

    OfferPurchaseFlowService* _purchaseFlow = nullptr;
    platform::Ref<platform::Button> _purchaseButton;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::OfferSystem::UI
