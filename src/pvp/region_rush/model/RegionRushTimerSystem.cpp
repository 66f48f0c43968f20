/*
 * Decides when a new day calls for a reset of the race. The constructor restores the saved times
 * and flag, then Tick compares the clock with the next reset time and passes the outcome on
 * through the events provider. The start and reset hooks and the two setters change the same
 * fields, and whichever changes one calls Save afterwards.
 */
#include "pvp/region_rush/model/RegionRushTimerSystem.h"

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTimeExtensions.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

namespace {

// Text that does not parse gives MinValue. As a next reset time that lies in the past, so the next
// Tick already treats the day as over.
app::DateTime ReadTime(const platform::ISettingsStore& store, const char* key,
                       const std::string& fallbackText) {
    const std::string text = store.GetString(key, fallbackText);
    app::DateTime parsed;
    if (!app::DateTimeExtensions::TryParseFromSerializableString(text, parsed)) {
        return app::DateTime::MinValue();
    }
    // Keeps the parsed ticks unshifted and only sets the kind to Local, the kind GetNextResetTime
    // also builds.
    return app::DateTime(parsed.Ticks(), app::DateTimeKind::Local);
}

}  // namespace

RegionRushTimerSystem::RegionRushTimerSystem(platform::ISettingsStore& store,
                                             const Dravik::AppInfo::IDateTimeProvider& clock,
                                             RegionRushEventsProvider& events,
                                             const RegionRushStateSystem& state,
                                             const RegionRushStageController& stages,
                                             const RegionRushRewardsProvider& rewards)
    : _store(store), _clock(clock), _events(events), _state(state), _stages(stages), _rewards(rewards) {
    // The fallback is computed from _clock, which the initializer list has already bound. With no
    // saved time the reset is therefore tomorrow's midnight and the first Tick does not fire.
    _nextResetTime = ReadTime(_store, NextResetTimeKey, GetNextResetTimeString());
    _isResetRequested = _store.GetInt(ResetRequestedKey, 0) == 1;
    _startStageTime = ReadTime(_store, StartStageTimeKey, "");
}

void RegionRushTimerSystem::Tick() {
    const app::DateTime now = _clock.Now();
    if (now < _nextResetTime) {
        return;
    }
    // Both conditions are read before an event goes out, so a handler that changes the race's
    // state does not alter what the rest of this Tick does.
    const bool isActive = _state.IsActive();
    const bool somethingOpen =
        _state.IsStarted() || _stages.CurrentStageIndex() > 0 || _rewards.CanCollectStageRewards();
    if (isActive && somethingOpen) {
        // The flag is set and saved before the event, so handlers already see IsResetRequested as
        // true.
        _isResetRequested = true;
        Save();
        _events.InvokeResetByTimerRequested();
    }
    // While inactive the reset time stays in the past, so the check passes again on later frames
    // and is acted on once the race becomes active.
    if (isActive) {
        _nextResetTime = GetNextResetTime();
        Save();
        _events.InvokeNextResetTimeUpdated();
    }
}

app::DateTime RegionRushTimerSystem::GetNextResetTime() const {
    const std::int64_t ticks = _clock.Now().Ticks();
    // Integer division drops the time of day: a moment 5.7 days in gives (5 + 1) whole days, the
    // coming midnight. The minimum below keeps the last representable day within range.
    const std::int64_t tomorrow = (ticks / app::DateTime::TicksPerDay + 1) * app::DateTime::TicksPerDay;
    return app::DateTime(std::min(tomorrow, app::DateTime::MaxTicks), app::DateTimeKind::Local);
}

std::string RegionRushTimerSystem::GetNextResetTimeString() const {
    return app::DateTimeExtensions::ToSerializableString(GetNextResetTime());
}

int RegionRushTimerSystem::GetSecondsFromStartEvent() const {
    const std::int64_t elapsed = _clock.Now().Ticks() - _startStageTime.Ticks();
    return static_cast<int>(elapsed / app::DateTime::TicksPerSecond);
}

std::int64_t RegionRushTimerSystem::GetEstimatedFinishTime() const {
    const std::int64_t left = _nextResetTime.Ticks() - _clock.Now().Ticks();
    return left > 0 ? left : 0;
}

void RegionRushTimerSystem::SetNextResetTime(const app::DateTime& time) {
    _nextResetTime = time;
    Save();
}

void RegionRushTimerSystem::ChangeResetRequestedState(bool requested) {
    _isResetRequested = requested;
    Save();
}

void RegionRushTimerSystem::StartRequested() {
    _startStageTime = _clock.Now();
    _nextResetTime = GetNextResetTime();
    Save();
}

// A stage-only reset leaves the flag as it is; a full reset clears it.
void RegionRushTimerSystem::ResetRequested(bool isFullReset) {
    if (!isFullReset) {
        return;
    }
    _isResetRequested = false;
    Save();
}

void RegionRushTimerSystem::Save() {
    // The next reset is written as computed now: while active it equals the value in memory.
    _store.SetString(NextResetTimeKey, GetNextResetTimeString());
    _store.SetString(StartStageTimeKey, app::DateTimeExtensions::ToSerializableString(_startStageTime));
    _store.SetInt(ResetRequestedKey, _isResetRequested ? 1 : 0);
}

}  // namespace brevok::RegionRush
