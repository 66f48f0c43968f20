// Counts the player's sessions and the local calendar days on which a session started, and keeps
// the app version of the first session. A session starts at every launch and when the app comes
// back from the background after more than SessionTimeout seconds away (exactly the timeout is
// still the same session). The record is saved and flushed at every change and published through
// SessionUpdated, with a copy. Pause signals before Initialize are ignored; focus does not count.
// A clock set back starts no session and never lowers the day count.
#pragma once

#include "app/info/IDateTimeProvider.h"
#include "app/info/build_info/BuildInfoDataProvider.h"
#include "app/info/session/SessionInfo.h"
#include "app/info/session/SessionInfoConfig.h"
#include "app/info/session/SessionInfoDataProvider.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/loop/FrameLoop.h"

namespace Dravik::AppInfo {

class SessionInfoProvider final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<SessionInfoDataProvider&, SessionInfoConfig, IDateTimeProvider&,
                                        platform::FrameLoop&, BuildInfoDataProvider&>;
    SessionInfoProvider(SessionInfoDataProvider& data, SessionInfoConfig config, IDateTimeProvider& clock,
                        platform::FrameLoop& loop, BuildInfoDataProvider& buildInfo);
    SessionInfoProvider(const SessionInfoProvider&) = delete;
    SessionInfoProvider& operator=(const SessionInfoProvider&) = delete;

    void Initialize() override;
    void Dispose() override;

    // A copy of the current record.
    [[nodiscard]] SessionInfo GetSessionInfo() const { return _sessionInfo; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    // Starts a new session when the app has been away longer than the timeout since the pause time.
    void CheckNewSessionStarted();

    platform::Event<SessionInfo> SessionUpdated;

private:
    void StartNewSession();
    void CreateFirstSession();
    void SetSessionInfo(const SessionInfo& info, bool save);
    void OnPauseChanged(bool paused);
    [[nodiscard]] bool IsSessionTimedOut(const app::DateTime& now) const;
    [[nodiscard]] static app::DateTime Today(const app::DateTime& now);
    // Puts a session or day number that could not have been counted (below 1, or at the top of
    // its range, where counting on would wrap) back to its start, with a warning.
    static void ResetCountersOutOfRange(SessionInfo& info, const app::DateTime& today);

    SessionInfoDataProvider& _data;
    SessionInfoConfig _config;
    IDateTimeProvider& _clock;
    platform::FrameLoop& _loop;
    BuildInfoDataProvider& _buildInfo;
    SessionInfo _sessionInfo;
    platform::SubscriptionId _pauseSubscription = 0;
    bool _isInitialized = false;
};

}  // namespace Dravik::AppInfo
