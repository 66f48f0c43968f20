/*
 * Binds the tester flag's provider as a single, eagerly created instance under its interfaces,
 * then sets that type's place in the execution order.
 */
#include "services/analytics/app_info/IdentifierAnalyticsModuleInstaller.h"

#include "platform/di/Container.h"
#include "services/analytics/app_info/IdentifierCommonEventsDataProvider.h"

namespace Dravik::Analytics {

void IdentifierAnalyticsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<IdentifierCommonEventsDataProvider>().AsSingle().NonLazy();
    container.BindExecutionOrder<IdentifierCommonEventsDataProvider>(-100);
}

}  // namespace Dravik::Analytics
