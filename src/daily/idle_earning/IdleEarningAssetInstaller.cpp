/*
 * Loads the feature's config asset and tells the container how to build its services. The config
 * side reads the JSON into a value the installer holds, then binds a copy of it. The menu side
 * binds the services, some of which take that config by reference, so both sets of bindings must
 * be reachable when they are resolved. Component registration is a separate step that works on the
 * registry and injectors instead of the container.
 */
#include "daily/idle_earning/IdleEarningAssetInstaller.h"

#include <fstream>
#include <sstream>

#include "app/balance/ShippedBalanceSheets.h"
#include "app/info/IDateTimeProvider.h"
#include "app/project/IRoutinesRunner.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/progress/ILevelProvider.h"
#include "daily/idle_earning/FreeInstantRewardResetService.h"
#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningConfigWrapper.h"
#include "daily/idle_earning/IdleEarningFreeInstantRewardCounterService.h"
#include "daily/idle_earning/IdleEarningInstantRewardCurrencyController.h"
#include "daily/idle_earning/IdleEarningInstantRewardsService.h"
#include "daily/idle_earning/IdleEarningMiniShopSource.h"
#include "daily/idle_earning/IdleEarningProgressionAnalytics.h"
#include "daily/idle_earning/IdleEarningRewardsCollector.h"
#include "daily/idle_earning/IdleEarningRewardsFactory.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleEarningShowWindowProvider.h"
#include "daily/idle_earning/IdleEarningViewController.h"
#include "daily/idle_earning/IdleMinuteEmitter.h"
#include "daily/idle_earning/IdleTimeCounter.h"
#include "daily/idle_earning/sheet/IdleEarningCsvParserProcessor.h"
#include "daily/idle_earning/ui/UIIdleEarningOpenButton.h"
#include "daily/idle_earning/ui/UIIdleEarningPopup.h"
#include "daily/idle_earning/ui/UIIdleEarningRewardFactory.h"
#include "daily/idle_earning/ui/UIIdleEarningWidgets.h"
#include "daily/idle_earning/ui/UIIdleTimeCounterWidget.h"
#include "daily/idle_earning/ui/UIInstantEarningPopup.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace brevok::IdleEarning {

// An unreadable file, text that does not parse and a root that is not an object all fall out of
// the nested ifs to the same fallback, which logs the reason and loads from an empty object. The
// caller gets an installer in each case.
IdleEarningConfigsAssetInstaller IdleEarningConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "idle_earning.json").string();
    std::ifstream file(source, std::ios::binary);
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return IdleEarningConfigsAssetInstaller(IdleEarningRewardsConfigs::Load(json, source));
        }
        // A root such as [1, 2] can parse without an error text, so the message is supplied here.
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("IdleEarningConfigsAssetInstaller", "FromAssets",
                         source + ": " + reason + "; defaults used");
    // Going through Load with an empty object leaves the defaults to Load, instead of a second
    // list here.
    return IdleEarningConfigsAssetInstaller(
        IdleEarningRewardsConfigs::Load(nlohmann::json::object(), source));
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
IdleEarningConfigsAssetInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<IdleEarningCsvParser>(
        "idle_earning", "IdleEarningConfigsAssetInstaller");
}

void IdleEarningConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory captures the config by value, so it does not depend on this installer staying
    // alive. The bound object is a further copy, and later changes to it do not reach _configs.
    container.Bind<IdleEarningRewardsConfigs>()
        .FromFactory([configs = _configs](platform::di::Container&) {
            return std::make_unique<IdleEarningRewardsConfigs>(configs);
        })
        .AsSingle();
}

void IdleEarningAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The feature's timers run on the app-long runner where nothing else has named one.
    if (!container.HasBinding(typeid(app::IRoutinesRunner))) {
        // The lambda resolves ProjectRoutinesRunner when the runner is asked for, not during
        // installation, and hands back a reference to that object instead of creating another.
        container.Bind<app::IRoutinesRunner>()
            .FromMethod([](platform::di::Container& c) -> app::IRoutinesRunner& {
                return c.Resolve<app::ProjectRoutinesRunner>();
            })
            .AsSingle();
    }
    // Takes the storage managers as a pointer that may be null; the gate then runs on the asset's
    // own values.
    container.Bind<IdleEarningRemoteConfig>().AsSingle();
    container.Bind<IdleEarningConfigWrapper>().AsSingle();
    container.Bind<IdleEarningProgressionAnalytics>().AsSingle();
    container.BindInterfacesAndSelfTo<IdleEarningRewardsService>().AsSingle().NonLazy();
    container.Bind<IdleEarningRewardsCollector>().AsSingle();
    container.Bind<IdleEarningRewardsFactory>().AsSingle();
    container.Bind<IdleEarningInstantRewardsService>().AsSingle();
    container.BindInterfacesAndSelfTo<IdleEarningInstantRewardCurrencyController>().AsSingle().NonLazy();
    // Eager because it counts by listening: spends made before it exists and has subscribed would
    // not be counted.
    container.BindInterfacesAndSelfTo<IdleEarningFreeInstantRewardCounterService>().AsSingle().NonLazy();
    // It has to run without being asked for, since a refill that fell due while the app was closed
    // is granted in its Initialize.
    container.BindInterfacesAndSelfTo<FreeInstantRewardResetService>().AsSingle().NonLazy();
    // Must stay single: it caches the refill moment, so a second instance would keep an old time
    // after the first one saved.
    container.Bind<IdleEarningFreeInstantRewardResetDataProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<IdleTimeCounter>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<IdleMinuteEmitter>().AsSingle().NonLazy();
    // Not marked NonLazy, unlike its neighbours, so this line alone does not have it built at
    // start-up.
    container.BindInterfacesAndSelfTo<IdleEarningViewController>().AsSingle();
    container.BindInterfacesAndSelfTo<IdleEarningAvailableStateProvider>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<IdleEarningShowWindowProvider>().AsSingle().NonLazy();
}

// Each component class supplies its own Register, which receives both the registry and the
// injectors; a new component of this feature needs a call here too.
void RegisterIdleEarningComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    UIIdleEarningOpenButton::Register(registry, injectors);
    UIIdleEarningNotifierWidget::Register(registry, injectors);
    UIIdleEarningRateItem::Register(registry, injectors);
    IdleEarningRateItemsWidget::Register(registry, injectors);
    UIMaxIdleTimeWidget::Register(registry, injectors);
    UIIdleTimeCounterWidget::Register(registry, injectors);
    UIIdleEarningRewardItem::Register(registry, injectors);
    UIIdleEarningRewardFactory::Register(registry, injectors);
    UIIdleEarningPopup::Register(registry, injectors);
    UIInstantEarningPopup::Register(registry, injectors);
}

}  // namespace brevok::IdleEarning
