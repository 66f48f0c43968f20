// Binds the analytics pipeline into the app container: the facade (eager), the revenue dispatcher
// (eager, execution order -100 so its tick runs before the services'), the common-data controller,
// the user-properties bridge (eager), then every wrapper installer in list order (that order is the
// order in which back ends receive events), and last the saved-block saver, the technical event, the
// game's trackers (features get them injected) and what remote configuration and A/B testing report
// through (the first-session report, the group events and the "ab_group" common parameter).
#pragma once

#include <vector>

#include "platform/di/Installer.h"
#include "services/analytics/wrappers/BaseAnalyticsWrapperAssetInstaller.h"

namespace Dravik::Analytics {

class AnalyticsAssetInstaller final : public platform::di::IInstaller {
public:
    // The wrapper installers must outlive InstallBindings only.
    explicit AnalyticsAssetInstaller(std::vector<BaseAnalyticsWrapperAssetInstaller*> installers)
        : _installers(std::move(installers)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<BaseAnalyticsWrapperAssetInstaller*> _installers;
};

}  // namespace Dravik::Analytics
