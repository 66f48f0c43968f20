/*
 * Binds the writer of the saved session block in every case, and its reader on request.
 */
#include "services/analytics/app_info/SessionInfoAnalyticsModuleInstaller.h"

#include "platform/di/Container.h"
#include "services/analytics/app_info/SessionInfoAnalyticsCommonEventsDataProvider.h"
#include "services/analytics/app_info/SessionInfoAnalyticsHandler.h"

namespace Dravik::Analytics {

void SessionInfoAnalyticsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<SessionInfoAnalyticsHandler>().AsSingle().NonLazy();
    // With the flag off the block is still written, but this module adds no session parameters to
    // events.
    if (_provideCommonEventsData) {
        container.BindInterfacesTo<SessionInfoAnalyticsCommonEventsDataProvider>().AsSingle().NonLazy();
    }
}

}  // namespace Dravik::Analytics
