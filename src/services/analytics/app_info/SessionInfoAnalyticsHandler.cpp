/*
 * Copies the session count and day number into the saved block, by subscription and by one
 * catch-up save at start.
 */
#include "services/analytics/app_info/SessionInfoAnalyticsHandler.h"

#include <memory>

#include "services/analytics/app_info/SessionInfoAnalyticsEventData.h"

namespace Dravik::Analytics {

void SessionInfoAnalyticsHandler::Initialize() {
    _subscription =
        _sessions.SessionUpdated.Subscribe([this](const AppInfo::SessionInfo& info) { Save(info); });
    // Subscribing comes first, so a session that is already up is caught here and a later one by
    // the event.
    if (_sessions.IsInitialized()) {
        Save(_sessions.GetSessionInfo());
    }
}

void SessionInfoAnalyticsHandler::Dispose() {
    _sessions.SessionUpdated.Unsubscribe(_subscription);
    _subscription = 0;
}

void SessionInfoAnalyticsHandler::Save(const AppInfo::SessionInfo& info) {
    _saver.TrySaveEventData(
        SessionInfoAnalyticsEventData::SavedBlockKey,
        std::make_shared<SessionInfoAnalyticsEventData>(info.SessionCount, info.DayNumber), true);
}

}  // namespace Dravik::Analytics
