// Sends "app_action" (mask 44) with common data: notifications, the language choice, caught issues
// and app-version changes report through it.
#pragma once

#include <string_view>

#include "app/info/IAppActionTracker.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Analytics {

class AppAnalytics final : public AppInfo::IAppActionTracker {
public:
    using Interfaces = platform::di::Interfaces<AppInfo::IAppActionTracker>;
    using Inject = platform::di::Inject<Analytic&>;
    explicit AppAnalytics(Analytic& analytic) : _analytic(analytic) {}

    void TrackAppAction(std::string_view id, std::string_view action) override;

private:
    Analytic& _analytic;
};

}  // namespace Dravik::Analytics
