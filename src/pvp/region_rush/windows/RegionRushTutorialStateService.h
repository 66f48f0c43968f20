// Whether a started stage has ended once, won, lost or expired ("region_rush_tutorial_completed",
// 1 = completed): until then the start popup can only be left by starting.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushEventsProvider;

class RegionRushTutorialStateService final : public platform::di::IInitializable,
                                             public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::ISettingsStore&, RegionRushEventsProvider&>;
    RegionRushTutorialStateService(platform::ISettingsStore& store, RegionRushEventsProvider& events);
    RegionRushTutorialStateService(const RegionRushTutorialStateService&) = delete;
    RegionRushTutorialStateService& operator=(const RegionRushTutorialStateService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsTutorialCompleted() const { return _isTutorialCompleted; }

private:
    void OnStageCompleted();

    platform::ISettingsStore& _store;
    RegionRushEventsProvider& _events;
    bool _isTutorialCompleted = false;
    platform::SubscriptionId _stageCompleted = 0;
};

}  // namespace brevok::RegionRush
