// Relays the app's pause and focus changes to the playtime tracker.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/loop/FrameLoop.h"

namespace Dravik::AppInfo {

class PlaytimeAppStateWatcher final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<platform::FrameLoop&>;
    explicit PlaytimeAppStateWatcher(platform::FrameLoop& loop);
    ~PlaytimeAppStateWatcher() override { Dispose(); }
    PlaytimeAppStateWatcher(const PlaytimeAppStateWatcher&) = delete;
    PlaytimeAppStateWatcher& operator=(const PlaytimeAppStateWatcher&) = delete;

    void Dispose() override { _subscriptions.Clear(); }

    // (paused) and (hasFocus), raised when the platform reports a change.
    platform::Event<bool> PauseChanged;
    platform::Event<bool> FocusChanged;

private:
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Dravik::AppInfo
