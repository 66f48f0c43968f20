// Closes its offer popup with EXPIRED when the offer's machine enters expired while the popup
// shows; any other state change leaves it open.
#pragma once

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::OfferSystem {
class OfferDefinitionsCollection;
class OfferSystemStateMachine;
}  // namespace brevok::OfferSystem

namespace brevok::OfferSystem::UI {

class UIOfferCloseByExpiredWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(OfferDefinitionsCollection& definitions) { _offerDefinitionsCollection = &definitions; }

    void OnShowStarted() override;
    void OnHideStarted() override { Unsubscribe(); }

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnStateChanged();
    void Unsubscribe();

    OfferDefinitionsCollection* _offerDefinitionsCollection = nullptr;
    OfferSystemStateMachine* _offerStateMachine = nullptr;
    platform::SubscriptionId _stateChanged = 0;
};

}  // namespace brevok::OfferSystem::UI
