// Turns the region bar on once it is enabled and the player's level reaches its start level: checked
// at start and on every level change. Nothing turns it off again.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::RegionProgress {

class RegionProgressConfigProvider;
class RegionProgressController;

class RegionProgressInitializer final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<RegionProgressConfigProvider&, Gameplays::ILevelProvider&, RegionProgressController&>;
    RegionProgressInitializer(RegionProgressConfigProvider& configProvider, Gameplays::ILevelProvider& levelProvider,
                              RegionProgressController& controller)
        : _configProvider(configProvider), _levelProvider(levelProvider), _controller(controller) {}
    RegionProgressInitializer(const RegionProgressInitializer&) = delete;
    RegionProgressInitializer& operator=(const RegionProgressInitializer&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnLevelNumChanged(int level);

    RegionProgressConfigProvider& _configProvider;
    Gameplays::ILevelProvider& _levelProvider;
    RegionProgressController& _controller;
    platform::SubscriptionId _levelNumChanged = 0;
};

}  // namespace brevok::RegionProgress
