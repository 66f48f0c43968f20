// The session module for analytics: the handler that keeps the saved session block (eager) and,
// when provideCommonEventsData is on, the common-parameter provider (eager).
#pragma once

#include "app/info/session/SessionInfoAssetInstaller.h"

namespace Dravik::Analytics {

class SessionInfoAnalyticsModuleInstaller final : public AppInfo::BaseSessionInfoModuleInstaller {
public:
    explicit SessionInfoAnalyticsModuleInstaller(bool provideCommonEventsData = true)
        : _provideCommonEventsData(provideCommonEventsData) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    bool _provideCommonEventsData;
};

}  // namespace Dravik::Analytics
