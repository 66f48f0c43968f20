// One mini store popup: store group views ("groupsViews") shown inside a popup, everything bought
// there with the popup's "placement". It hides once a purchase with that placement completes and
// always ends CANCEL. The groups are set up and the purchases heard only while it shows. Fields
// also "popup" (its own Popup when not set). Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/types/EUIFlowExitReason.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}

namespace Quenby::Purchases {
class IPurchasesFacade;
}

namespace brevok::Store {
class BaseUIStoreGroupView;
}

namespace brevok::MiniShop {

class UIMiniStorePopup final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Purchases::IPurchasesFacade& purchases) { _purchases = &purchases; }

    platform::Task<app::EUIFlowExitReason> Show();
    void Hide();
    [[nodiscard]] bool IsActive() const { return _isActive; }

protected:
    void Awake() override;
    void OnDisable() override { Deactivate(); }
    void OnDestroy() override;

private:
    void Subscribe();
    void Activate();
    void Deactivate();

    platform::Ref<platform::Popup> _popup;
    std::vector<platform::Ref<Store::BaseUIStoreGroupView>> _groupsViews;
    std::string _placement;
    Quenby::Purchases::IPurchasesFacade* _purchases = nullptr;
    std::optional<platform::TaskCompletionSource<app::EUIFlowExitReason>> _result;
    bool _isActive = false;
    bool _subscribed = false;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _purchaseCompleted = 0;
};

}  // namespace brevok::MiniShop
