/*
 * Registers the currency services as single instances, so that the manager, the bridge and the
 * analytics classes that refer to them share the same objects.
 */
#include "economy/currencies/CurrenciesAssetInstaller.h"

#include <memory>

#include "economy/currencies/CurrenciesActionsAnalyticsHandler.h"
#include "economy/currencies/CurrenciesAnalyticsCommonDataProvider.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"

namespace Quenby::Currencies {

void CurrenciesAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures its own copy of the configs, so it does not depend on the installer
    // staying alive.
    container.Bind<CurrenciesConfigs>()
        .FromFactory([configs = _configs](platform::di::Container&) {
            return std::make_unique<CurrenciesConfigs>(configs);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<CurrencyManager>().AsSingle().NonLazy();
    container.Bind<CurrenciesFactory>().AsSingle();
    // The bridge drops reports until its Initialize has run, so the tracker's first balance report
    // needs the bridge started before it.
    container.BindInterfacesAndSelfTo<CurrenciesAnalyticsBridge>().AsSingle().NonLazy();
    container.BindInterfacesTo<CurrenciesActionsAnalyticsHandler>().AsSingle().NonLazy();
    container.BindInterfacesTo<CurrenciesAnalyticsCommonDataProvider>().AsSingle().NonLazy();
    container.BindInterfacesTo<CurrenciesAnalyticsBalanceTracker>().AsSingle().NonLazy();
}

}  // namespace Quenby::Currencies
