/*
 * Binds the issue catcher and then lets each listed module add to the same container. The modules
 * bind handlers by interface, which is how IssueCatcherSystem can take them all as one vector
 * without knowing their classes.
 */
#include "app/info/issues/IssuesCatchersInstallers.h"

#include "app/info/issues/AnalyticsIssuesCatcherHandler.h"
#include "app/info/issues/CloudIssuesAnalyticsHandler.h"
#include "app/info/issues/IssueCatcherSystem.h"
#include "platform/di/Container.h"

namespace Dravik::AppInfo {

void IssuesCatchersAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<IssueCatcherSystem>().AsSingle().NonLazy();
    for (BaseIssuesCatchersModuleInstaller* installer : _modulesInstallers) {
        installer->InstallBindings(container);
    }
}

void AnalyticsIssuesCatherModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<AnalyticsIssuesCatcherHandler>().AsTransient().NonLazy();
}

// Bound to its interfaces and not to itself, so this binding makes the handler reachable as an
// IIssueCatcherHandler, not by its class name.
void CloudIssuesCatherModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<CloudIssuesAnalyticsHandler>().AsTransient().NonLazy();
}

}  // namespace Dravik::AppInfo
