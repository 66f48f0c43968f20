// Locks its offer popup while any purchase runs, whoever started it: from the popup's show start
// to its hide start, a started purchase takes a lock and each completion or failure releases one.
#pragma once

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace Quenby::Purchases {
class IPurchasesFacade;
}

namespace brevok::OfferSystem::UI {

class UIIapLockOfferWhilePurchasingWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases) { _purchases = &purchases; }

    void OnShowStarted() override;
    void OnHideStarted() override { _subscriptions.Clear(); }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    Quenby::Purchases::IPurchasesFacade* _purchases = nullptr;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::OfferSystem::UI
