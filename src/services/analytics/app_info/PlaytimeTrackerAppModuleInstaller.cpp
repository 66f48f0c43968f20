/*
 * Registers the tracker and its common-parameter provider as eager singletons, while the watcher
 * waits until something needs it.
 */
#include "services/analytics/app_info/PlaytimeTrackerAppModuleInstaller.h"

#include "platform/di/Container.h"
#include "services/analytics/app_info/PlaytimeCommonEventsDataProvider.h"

namespace Dravik::Analytics {

void PlaytimeTrackerAppModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<AppInfo::PlaytimeAppStateWatcher>().AsSingle();
    container.BindInterfacesAndSelfTo<AppInfo::PlaytimeAnalyticsHandler>().AsSingle().NonLazy();
    // Eager because it joins the common data only from its initialize hook.
    container.BindInterfacesTo<PlaytimeCommonEventsDataProvider>().AsSingle().NonLazy();
}

}  // namespace Dravik::Analytics
