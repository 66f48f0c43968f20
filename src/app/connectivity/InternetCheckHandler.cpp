/*
 * Shows one of two panel sets by whether the game counts as available. Injection and enabling may
 * come in either order, and the later one starts watching: it subscribes to status changes and
 * applies the current status at once. Status subscriptions last while the component is enabled;
 * those to pause and focus last until it is destroyed, and only ask the check to refresh.
 */
#include "app/connectivity/InternetCheckHandler.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace project::Connectivity {

void InternetCheckHandler::Register(platform::ComponentRegistry& registry) {
    registry.Register<InternetCheckHandler>("InternetCheckHandler")
        .Field("_onlinePanels", &InternetCheckHandler::_onlinePanels)
        .Field("_offlinePanels", &InternetCheckHandler::_offlinePanels)
        .Field("_isIgnoreAdvertisementStatus", &InternetCheckHandler::_isIgnoreAdvertisementStatus);
}

void InternetCheckHandler::Construct(platform::ConnectivityCheck& connectivityCheck,
                                     IAdsPurchaseStatus& advertisement) {
    _connectivityCheck = &connectivityCheck;
    _advertisement = &advertisement;
    _isInjected = true;
    platform::FrameLoop& loop = GetScene().Manager().Loop();
    _appStateSubscriptions.Add(loop.PauseChanged, [this](bool paused) {
        if (!paused) {
            _connectivityCheck->Refresh();
        }
    });
    _appStateSubscriptions.Add(loop.FocusChanged, [this](bool focused) {
        if (focused) {
            _connectivityCheck->Refresh();
        }
    });
    // OnEnable has already run and could not start watching without the check.
    if (_isEnabled) {
        StartWatching();
    }
}

void InternetCheckHandler::SetPanels(std::vector<platform::Ref<platform::GameObject>> onlinePanels,
                                     std::vector<platform::Ref<platform::GameObject>> offlinePanels) {
    _onlinePanels = std::move(onlinePanels);
    _offlinePanels = std::move(offlinePanels);
}

void InternetCheckHandler::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        StartWatching();
    }
}

void InternetCheckHandler::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        StopWatching();
    }
}

void InternetCheckHandler::OnDestroy() {
    StopWatching();
    // The callbacks capture this, so none may outlive the component.
    _appStateSubscriptions.Clear();
}

void InternetCheckHandler::StartWatching() {
    // Clears first, so a repeated start never leaves two subscriptions.
    StopWatching();
    _statusSubscriptions.Add(_connectivityCheck->StatusChanged,
                             [this](bool isConnected) { ChangeGameAvailability(isConnected); });
    ChangeGameAvailability(_connectivityCheck->IsConnected());
}

void InternetCheckHandler::StopWatching() {
    _statusSubscriptions.Clear();
}

void InternetCheckHandler::ChangeGameAvailability(bool isConnected) {
    // With the ignore flag false, no connection and no product owned, this is false: online panels
    // hide and offline ones show. Ownership is asked only here, so a purchase shows at the next
    // status change or enable.
    _isAvailable = isConnected || _isIgnoreAdvertisementStatus || _advertisement->IsAdsBought();
    for (const auto& panel : _onlinePanels) {
        // An empty reference is skipped.
        if (platform::GameObject* object = panel.Get()) {
            object->SetActive(_isAvailable);
        }
    }
    for (const auto& panel : _offlinePanels) {
        if (platform::GameObject* object = panel.Get()) {
            object->SetActive(!_isAvailable);
        }
    }
}

}  // namespace project::Connectivity
