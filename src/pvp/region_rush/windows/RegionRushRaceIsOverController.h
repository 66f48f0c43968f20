// Whether the race-over window is owed ("region_rush_race_is_over_requested", 0/1): after a rival's
// win that no open window showed, and after the daily timer fired while a stage ran unwon; no longer
// once a new stage starts. Its ResetTimerRequested handler must run before the flow's expiry reset
// (it judges the race as it was when the timer fired), so it subscribes first: the composition
// creates it before the flow controller's Initialize.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushProvider;

class RegionRushRaceIsOverController final : public platform::di::IInitializable,
                                             public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::ISettingsStore&, RegionRushProvider&>;
    RegionRushRaceIsOverController(platform::ISettingsStore& store, RegionRushProvider& provider);
    RegionRushRaceIsOverController(const RegionRushRaceIsOverController&) = delete;
    RegionRushRaceIsOverController& operator=(const RegionRushRaceIsOverController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsShowRequested() const { return _isShowRequested; }
    // Sets the request and saves it (the race-over popup sets it on show and clears it when hidden).
    void ChangeShowRequestedState(bool requested);

    // The daily timer's check; public so the flow can call it first where it owns the event order.
    void OnResetTimerRequested();

private:
    platform::ISettingsStore& _store;
    RegionRushProvider& _provider;
    bool _isShowRequested = false;
    platform::SubscriptionId _resetTimer = 0;
    platform::SubscriptionId _lose = 0;
    platform::SubscriptionId _stageStarted = 0;
};

}  // namespace brevok::RegionRush
