// Closes its offer popup once its product was bought: when a registered purchase lists an offer
// selling the popup's product it locks the popup (for good: the popup closes next), and when the
// reward screens have finished it closes the popup with PURCHASED. Listens from show start to hide
// finish.
#pragma once

#include <vector>

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::IAPs::UI {
class IAPRewardsUIFlowController;
}
namespace brevok::OfferSystem {
class IOffersPurchaseObserver;
class OfferDefinition;
}  // namespace brevok::OfferSystem

namespace brevok::OfferSystem::UI {

class UIIapCloseOfferWhenPurchasedWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IOffersPurchaseObserver& purchases, IAPs::UI::IAPRewardsUIFlowController& rewardsFlow);

    void OnShowStarted() override;
    void OnHideFinished() override { _subscriptions.Clear(); }

    // What the two sources report.
    void OnOffersPurchased(const std::vector<OfferDefinition*>& definitions);
    void OnRewardsCompleted();

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    IOffersPurchaseObserver* _purchases = nullptr;
    IAPs::UI::IAPRewardsUIFlowController* _rewardsFlow = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _isLocked = false;
};

}  // namespace brevok::OfferSystem::UI
