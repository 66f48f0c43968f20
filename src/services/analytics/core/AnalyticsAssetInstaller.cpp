/*
 * Records the bindings of the analytics pipeline and builds none of the objects itself. The
 * facade, the dispatcher and the bridge are eager; the controller comes to life when one of its
 * users needs it. Back ends are added by their own installers between the core and the trackers.
 */
#include "services/analytics/core/AnalyticsAssetInstaller.h"

#include "platform/di/Container.h"
#include "services/analytics/app_info/AppAnalytics.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/AbilitiesAnalytics.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"
#include "services/analytics/events/LevelActionAnalytics.h"
#include "services/analytics/events/LoadingAnalytics.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "services/analytics/events/RegularEventsAnalytics.h"
#include "services/analytics/events/UIFlowAnalytics.h"
#include "services/analytics/events/UpgradesAnalytics.h"
#include "services/analytics/remote_configs/ABTestingAnalytics.h"
#include "services/analytics/remote_configs/AbTestingGroupCommonEventsDataProvider.h"
#include "services/analytics/remote_configs/FirstSessionRemoteConfigsAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"
#include "services/analytics/saves/TechnicalAnalytics.h"

namespace Dravik::Analytics {

void AnalyticsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // Bound first although its constructor takes the dispatcher, the controller and the wrappers
    // bound below. This works because a binding only records the type, and construction comes
    // later.
    container.BindInterfacesAndSelfTo<Analytic>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<IapRevenueDispatcher>().AsSingle().NonLazy();
    container.BindExecutionOrder<IapRevenueDispatcher>(-100);
    container.Bind<CommonEventsDataController>().AsSingle();
    container.BindInterfacesAndSelfTo<UserPropertiesBridge>().AsSingle().NonLazy();
    // The pointers are used unchecked, so the list must hold no null. The facade receives its
    // wrappers in this order, so reordering the installers changes who gets an event first.
    for (BaseAnalyticsWrapperAssetInstaller* installer : _installers) {
        installer->InstallBindings(container);
    }

    container.Bind<AnalyticsEventsDataSaver>().AsSingle();
    container.BindInterfacesAndSelfTo<TechnicalAnalytics>().AsSingle();
    container.BindInterfacesTo<FirstSessionRemoteConfigsAnalytics>().AsSingle();
    container.BindInterfacesTo<ABTestingAnalytics>().AsSingle();
    // Eager, unlike its neighbours, because a common-parameter provider has to exist to register
    // itself; left lazy, it could miss events.
    container.BindInterfacesTo<AbTestingGroupCommonEventsDataProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppAnalytics>().AsSingle();
    // From here on the trackers are bound by class alone and created on first use. One that gains
    // a container hook, such as IInitializable, needs BindInterfacesAndSelfTo like AppAnalytics
    // above, or the container will not find the hook.
    container.Bind<LevelActionAnalytics>().AsSingle();
    container.Bind<AbilitiesAnalytics>().AsSingle();
    container.Bind<CollectorAnalytics>().AsSingle();
    container.Bind<LoadingAnalytics>().AsSingle();
    container.Bind<MetaProgressionAnalytics>().AsSingle();
    container.Bind<RegularEventsAnalytics>().AsSingle();
    container.Bind<UpgradesAnalytics>().AsSingle();
    container.Bind<BoostersAnalytics>().AsSingle();
    container.Bind<InAppPurchasesAnalytic>().AsSingle();
    container.Bind<UIFlowAnalytics>().AsSingle();
    container.Bind<AttributionLevelProgressionAnalyticsWrapper>().AsSingle();
}

}  // namespace Dravik::Analytics
