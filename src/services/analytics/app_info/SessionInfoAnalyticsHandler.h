// Keeps the saved session block up to date: at every SessionUpdated (and at once when the session
// provider is already up) it saves a SessionInfoAnalyticsEventData and flushes the store.
#pragma once

#include "app/info/session/SessionInfoProvider.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace Dravik::Analytics {

class SessionInfoAnalyticsHandler final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<AppInfo::SessionInfoProvider&, AnalyticsEventsDataSaver&>;
    SessionInfoAnalyticsHandler(AppInfo::SessionInfoProvider& sessions, AnalyticsEventsDataSaver& saver)
        : _sessions(sessions), _saver(saver) {}
    SessionInfoAnalyticsHandler(const SessionInfoAnalyticsHandler&) = delete;
    SessionInfoAnalyticsHandler& operator=(const SessionInfoAnalyticsHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void Save(const AppInfo::SessionInfo& info);

    AppInfo::SessionInfoProvider& _sessions;
    AnalyticsEventsDataSaver& _saver;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Dravik::Analytics
