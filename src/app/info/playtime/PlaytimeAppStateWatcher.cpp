/*
 * Subscribes to the frame loop on construction and raises its own events with the same values
 * until Dispose clears the subscriptions.
 */
#include "app/info/playtime/PlaytimeAppStateWatcher.h"

namespace Dravik::AppInfo {

PlaytimeAppStateWatcher::PlaytimeAppStateWatcher(platform::FrameLoop& loop) {
    _subscriptions.Add(loop.PauseChanged, [this](bool paused) { PauseChanged.Invoke(paused); });
    _subscriptions.Add(loop.FocusChanged, [this](bool hasFocus) { FocusChanged.Invoke(hasFocus); });
}

}  // namespace Dravik::AppInfo
