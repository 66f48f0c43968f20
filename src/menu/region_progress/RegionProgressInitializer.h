// Turns the region bar on once it is enabled and the player's level reaches its start level: checked
// at start, on every level change and whenever the remote values move to another state (they are read
// only after start-up has fetched them, so a remote start level at or below the player's level counts
// from that moment, not from the next level). Nothing turns it off again.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace Quenby::RemoteConfigs {
class RemoteConfigsStateProvider;
}

namespace brevok::RegionProgress {

class RegionProgressConfigProvider;
class RegionProgressController;

class RegionProgressInitializer final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<RegionProgressConfigProvider&, Gameplays::ILevelProvider&,
                                        RegionProgressController&, Quenby::RemoteConfigs::RemoteConfigsStateProvider*>;
    RegionProgressInitializer(RegionProgressConfigProvider& configProvider, Gameplays::ILevelProvider& levelProvider,
                              RegionProgressController& controller,
                              Quenby::RemoteConfigs::RemoteConfigsStateProvider* remoteStates = nullptr)
        : _configProvider(configProvider),
          _levelProvider(levelProvider),
          _controller(controller),
          _remoteStates(remoteStates) {}
    RegionProgressInitializer(const RegionProgressInitializer&) = delete;
    RegionProgressInitializer& operator=(const RegionProgressInitializer&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnLevelNumChanged(int level);

    RegionProgressConfigProvider& _configProvider;
    Gameplays::ILevelProvider& _levelProvider;
    RegionProgressController& _controller;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider* _remoteStates = nullptr;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::RegionProgress
