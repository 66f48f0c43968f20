/*
 * Turns clock readings into a running total of foreground seconds. Each reading adds the time
 * since the previous one, unless the app is paused or unfocused, and moves the reference point
 * forward in both cases. A state change settles the elapsed time under the old flags before the
 * new ones are stored. The saved total has to be loaded before counting starts, as Initialize
 * does.
 */
#include "app/info/playtime/PlaytimeAnalyticsHandler.h"

#include <cmath>

namespace Dravik::AppInfo {

PlaytimeAnalyticsHandler::PlaytimeAnalyticsHandler(platform::ISettingsStore& store, platform::Clock& clock,
                                                   PlaytimeAppStateWatcher& watcher)
    : _store(store), _clock(clock), _watcher(watcher) {}

void PlaytimeAnalyticsHandler::Initialize() {
    LoadState();
    // Counting starts here, so the time between startup and Initialize is left out.
    _lastRealtimeSeconds = _clock.RealtimeSinceStartup();
    // Each event brings one of the two flags, and the other is passed on as it stands. The focus
    // event reports having focus, so its value is inverted.
    _subscriptions.Add(_watcher.PauseChanged, [this](bool paused) { OnStateChanged(paused, _focusLost); });
    _subscriptions.Add(_watcher.FocusChanged, [this](bool hasFocus) { OnStateChanged(_paused, !hasFocus); });
}

void PlaytimeAnalyticsHandler::Dispose() {
    _subscriptions.Clear();
    StopTrackingAndPersist();
}

void PlaytimeAnalyticsHandler::LoadState() {
    _totalForegroundSeconds = _store.GetFloat(TotalForegroundSecondsKey, 0.0f);
    // The loaded total is already in the store, so growth towards the next write is measured from
    // it.
    _lastPersistedForegroundSeconds = _totalForegroundSeconds;
}

bool PlaytimeAnalyticsHandler::TryAccumulateForegroundSeconds() {
    const double now = _clock.RealtimeSinceStartup();
    const double delta = now - _lastRealtimeSeconds;
    // Moved before the early return, so time spent away is used up here and cannot be added by a
    // later call.
    _lastRealtimeSeconds = now;
    if (_paused || _focusLost || delta <= 0.0) {
        return false;
    }
    _pendingForegroundSeconds += delta;
    // With 0.6 pending and a delta of 1.7, the sum is 2.3: 2 goes to the total and about 0.3 stays
    // pending.
    const double whole = std::trunc(_pendingForegroundSeconds);
    if (whole <= 0.0) {
        return false;
    }
    _pendingForegroundSeconds -= whole;
    _totalForegroundSeconds += static_cast<float>(whole);
    return true;
}

void PlaytimeAnalyticsHandler::PersistState() {
    _store.SetFloat(TotalForegroundSecondsKey, _totalForegroundSeconds);
    _store.Save();
    _lastPersistedForegroundSeconds = _totalForegroundSeconds;
}

void PlaytimeAnalyticsHandler::TryPersistMinuteThreshold() {
    // After a write at 100, a total of 159 is not written yet and 160 is.
    if (_totalForegroundSeconds - _lastPersistedForegroundSeconds >= PersistThresholdSeconds) {
        PersistState();
    }
}

float PlaytimeAnalyticsHandler::GetPlaytime() {
    TryAccumulateForegroundSeconds();
    TryPersistMinuteThreshold();
    return _totalForegroundSeconds;
}

void PlaytimeAnalyticsHandler::StopTrackingAndPersist() {
    if (TryAccumulateForegroundSeconds()) {
        PersistState();
    }
}

void PlaytimeAnalyticsHandler::OnStateChanged(bool paused, bool focusLost) {
    const bool wasInForeground = !_paused && !_focusLost;
    // Has to run before the flags change, because accumulating adds nothing once either is set.
    // Losing focus while already paused skips this, as the time was settled at the pause.
    if (wasInForeground && (paused || focusLost)) {
        if (TryAccumulateForegroundSeconds()) {
            PersistState();
        }
    }
    _paused = paused;
    _focusLost = focusLost;
    if (!_paused && !_focusLost) {
        // The time away is dropped.
        _lastRealtimeSeconds = _clock.RealtimeSinceStartup();
    }
}

}  // namespace Dravik::AppInfo
