// Switches the drone on at start-up when its remote switch allows it (the controller subscribes to
// the menu) and off at dispose. The switch is read only at those two moments.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class RoamingBonusController;
class RoamingBonusRemoteConfigsWrapper;

class RoamingBonusActivator final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<const RoamingBonusRemoteConfigsWrapper&, RoamingBonusController&>;
    RoamingBonusActivator(const RoamingBonusRemoteConfigsWrapper& remote, RoamingBonusController& controller)
        : _remote(remote), _controller(controller) {}
    RoamingBonusActivator(const RoamingBonusActivator&) = delete;
    RoamingBonusActivator& operator=(const RoamingBonusActivator&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    // Unless active: active, and the controller subscribes.
    void TryActivate();
    // If active: inactive, and the controller unsubscribes and ends the lifecycle.
    void TryDeactivate();

private:
    const RoamingBonusRemoteConfigsWrapper& _remote;
    RoamingBonusController& _controller;
    bool _isActive = false;
};

}  // namespace brevok::RoamingBonus
