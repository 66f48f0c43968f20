// Counts the whole seconds the app has spent in the foreground over all its launches and keeps the
// total in the settings store ("total_foreground_seconds", a float). Time paused or without focus
// is not counted; fractions of a second wait in a pending value until they make a whole second. The
// total is written on every move to the background or loss of focus that added time, on dispose,
// and from GetPlaytime whenever it has grown by a minute since the last write. While the app is
// paused or without focus nothing is counted, even if an event asks for the playtime meanwhile.
#pragma once

#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "app/info/playtime/PlaytimeAppStateWatcher.h"

namespace Dravik::AppInfo {

class PlaytimeAnalyticsHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view TotalForegroundSecondsKey = "total_foreground_seconds";
    static constexpr float PersistThresholdSeconds = 60.0f;

    using Inject = platform::di::Inject<platform::ISettingsStore&, platform::Clock&, PlaytimeAppStateWatcher&>;
    PlaytimeAnalyticsHandler(platform::ISettingsStore& store, platform::Clock& clock, PlaytimeAppStateWatcher& watcher);
    PlaytimeAnalyticsHandler(const PlaytimeAnalyticsHandler&) = delete;
    PlaytimeAnalyticsHandler& operator=(const PlaytimeAnalyticsHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Counts the time so far and returns the total in seconds, writing it if it grew by a minute.
    float GetPlaytime();
    // Counts the time so far and writes it if anything was added.
    void StopTrackingAndPersist();
    // Reloads the total from the settings store.
    void LoadState();
    // Writes the total if it grew by a minute since the last write.
    void TryPersistMinuteThreshold();

    [[nodiscard]] float TotalForegroundSeconds() const { return _totalForegroundSeconds; }
    [[nodiscard]] double PendingForegroundSeconds() const { return _pendingForegroundSeconds; }

private:
    bool TryAccumulateForegroundSeconds();
    void PersistState();
    void OnStateChanged(bool paused, bool focusLost);

    platform::ISettingsStore& _store;
    platform::Clock& _clock;
    PlaytimeAppStateWatcher& _watcher;
    platform::SubscriptionBag _subscriptions;
    float _totalForegroundSeconds = 0.0f;
    float _lastPersistedForegroundSeconds = 0.0f;
    double _lastRealtimeSeconds = 0.0;
    double _pendingForegroundSeconds = 0.0;
    bool _paused = false;
    bool _focusLost = false;
};

}  // namespace Dravik::AppInfo
