// Shows the offer's product in the popup's product view: as the popup starts to show it points the
// view at the offer's product and fills it from the purchases facade, and fills it again each time
// the facade finishes initialising (whatever the outcome) until the popup starts to hide, so texts
// and prices the store delivers late still arrive. Field: "iapItem" (the UIIapOfferProduct).
#pragma once

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Quenby::Purchases {
class IPurchasesFacade;
}

namespace brevok::OfferSystem::UI {

class UIIapOfferProduct;

class UIIapOfferGroupViewWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases) { _purchases = &purchases; }

    void OnShowStarted() override;
    void OnHideStarted() override { StopListening(); }

    [[nodiscard]] UIIapOfferProduct* IapItem() const { return _iapItem.Get(); }

protected:
    void OnDestroy() override { StopListening(); }

private:
    void Refresh();
    void StopListening();

    Quenby::Purchases::IPurchasesFacade* _purchases = nullptr;
    platform::Ref<UIIapOfferProduct> _iapItem;
    platform::SubscriptionId _initialized = 0;
};

}  // namespace brevok::OfferSystem::UI
