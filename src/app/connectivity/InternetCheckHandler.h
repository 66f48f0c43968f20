// Switches a screen between its online and offline panels by the device's connectivity, unless
// the player may play without it: with the ignore flag (the default) or the no-ads product owned,
// the game counts as available whatever the connectivity. It watches once it is both injected and
// enabled, whichever comes second, and asks the check to refresh when the app resumes or regains
// focus. Authored: "_onlinePanels" and "_offlinePanels" (node paths), "_isIgnoreAdvertisementStatus".
// Lives as its object does; main thread only.
#pragma once

#include <vector>

#include "app/connectivity/IAdsPurchaseStatus.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace project::Connectivity {

class InternetCheckHandler final : public platform::Component {
public:
    // Makes it available to templates as "InternetCheckHandler" with its three fields.
    static void Register(platform::ComponentRegistry& registry);

    void Construct(platform::ConnectivityCheck& connectivityCheck, IAdsPurchaseStatus& advertisement);

    void SetPanels(std::vector<platform::Ref<platform::GameObject>> onlinePanels,
                   std::vector<platform::Ref<platform::GameObject>> offlinePanels);
    void SetIgnoreAdvertisementStatus(bool ignore) { _isIgnoreAdvertisementStatus = ignore; }
    // Whether the game counts as available now (false before watching starts).
    [[nodiscard]] bool IsAvailable() const { return _isAvailable; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartWatching();
    void StopWatching();
    void ChangeGameAvailability(bool isConnected);

    std::vector<platform::Ref<platform::GameObject>> _onlinePanels;
    std::vector<platform::Ref<platform::GameObject>> _offlinePanels;
    bool _isIgnoreAdvertisementStatus = true;
    platform::ConnectivityCheck* _connectivityCheck = nullptr;
    IAdsPurchaseStatus* _advertisement = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _isAvailable = false;
    platform::SubscriptionBag _statusSubscriptions;
    platform::SubscriptionBag _appStateSubscriptions;
};

}  // namespace project::Connectivity
