// The race's event hub: one Invoke per event, raised synchronously on the main thread.
// ResetTimerRequested runs its listeners first and the flow's expiry reset after all of them, so
// a listener (the race-over window's owed check) always judges the race as it was when the daily
// timer fired, whatever order the listeners were created in.
#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace brevok::RegionRush {

class RegionRushEventsProvider final {
public:
    RegionRushEventsProvider() = default;
    RegionRushEventsProvider(const RegionRushEventsProvider&) = delete;
    RegionRushEventsProvider& operator=(const RegionRushEventsProvider&) = delete;

    void InvokeWinStreakCountChanged(int count) { WinStreakCountChanged.Invoke(count); }
    void InvokeBotLevelChanged() { BotLevelChanged.Invoke(); }
    void InvokeStageCompleted() { StageCompleted.Invoke(); }
    void InvokeStageStarted() { StageStarted.Invoke(); }
    // Raises ResetTimerRequested, then runs the expiry handler (if one is set).
    void InvokeResetByTimerRequested();
    void InvokeCycleCompleted() { CycleCompleted.Invoke(); }
    void InvokeLoseEventRequested() { LoseEventRequested.Invoke(); }
    void InvokeNextResetTimeUpdated() { NextResetTimeUpdated.Invoke(); }

    // The flow's expiry reset, run after every ResetTimerRequested listener; an empty one clears it.
    void SetResetByTimerHandler(std::function<void()> handler) { _resetByTimer = std::move(handler); }

    platform::Event<int> WinStreakCountChanged;
    platform::Event<> BotLevelChanged;
    platform::Event<> StageCompleted;
    platform::Event<> StageStarted;
    platform::Event<> ResetTimerRequested;
    platform::Event<> CycleCompleted;
    platform::Event<> LoseEventRequested;
    platform::Event<> NextResetTimeUpdated;

private:
    std::function<void()> _resetByTimer;
};

}  // namespace brevok::RegionRush
