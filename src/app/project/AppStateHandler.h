// The app-wide relay of pause and focus changes, for services that are not scene components.
//
// It passes the frame loop's flags on unchanged, synchronously and in the platform's order.
// Lives as long as the project container (the loop must outlive it); a subscriber undoes
// its subscription in its own Dispose. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/loop/FrameLoop.h"

namespace app {

class AppStateHandler final {
public:
    using Inject = platform::di::Inject<platform::FrameLoop&>;

    explicit AppStateHandler(platform::FrameLoop& loop);
    AppStateHandler(const AppStateHandler&) = delete;
    AppStateHandler& operator=(const AppStateHandler&) = delete;
    ~AppStateHandler() = default;

    // Raised with true when the app goes to the background, false when it comes back.
    platform::Event<bool> PauseChanged;
    // Raised with the new focus state.
    platform::Event<bool> FocusChanged;

private:
    platform::SubscriptionBag _subscriptions;
};

}  // namespace app
