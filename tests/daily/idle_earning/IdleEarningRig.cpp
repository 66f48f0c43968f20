/*
 * Sets up the idle earning services on top of the economy rig, with small fixed configs in place
 * of the game's. The constructor extends the currency list, sets the player's level and binds the
 * services; Start then hands over to the economy rig. Between the two steps a test can still
 * change the clock, the level and the saved values.
 */
#include "daily/idle_earning/IdleEarningRig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "daily/idle_earning/FreeInstantRewardResetService.h"
#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningConfigWrapper.h"
#include "daily/idle_earning/IdleEarningFreeInstantRewardCounterService.h"
#include "daily/idle_earning/IdleEarningInstantRewardCurrencyController.h"
#include "daily/idle_earning/IdleEarningInstantRewardsService.h"
#include "daily/idle_earning/IdleEarningProgressionAnalytics.h"
#include "daily/idle_earning/IdleEarningRewardsCollector.h"
#include "daily/idle_earning/IdleEarningRewardsFactory.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleMinuteEmitter.h"
#include "daily/idle_earning/IdleTimeCounter.h"
#include "economy/currencies/CurrencyConfig.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace idle_testing {

using namespace brevok::IdleEarning;
using project::Rewards::ERewardType;

// Many expected numbers in the tests come from here: a claim from 30 minutes up to 720, a first
// reward time of 60, a stock of 3 instant rewards worth 60 minutes each, and a refill at 10:00.
// Changing one of them means redoing the sums in those tests.
IdleEarningRewardsConfigs RigConfigs() {
    IdleEarningRewardsConfigs configs;
    configs.SetRemoteConfigData({true, true, 5});
    configs.SetResetInstantRewardTime({"10:00:00"});
    configs.SetIdleRewardConfig({{30, 720}, 60, true});
    configs.SetInstantRewardConfig({3, 60, false});
    // Levels 1 to 9 earn 120 Soft an hour and levels from 10 on earn 240.
    configs.SetRewardsData({{1, {{ERewardType::CURRENCY, "Soft", 120.0f, true}}},
                            {10, {{ERewardType::CURRENCY, "Soft", 240.0f, true}}}});
    return configs;
}

IdleEarningRig::IdleEarningRig(IdleEarningRewardsConfigs rigConfigs) : configs(std::move(rigConfigs)) {
    auto& c = economy.Container();
    // Taken by reference on purpose: the list is copied, extended and assigned back, which changes
    // the container's own configs. A copy here would leave the instant reward currency unknown to
    // the currency services.
    auto& currencies = c.Resolve<Quenby::Currencies::CurrenciesConfigs>();
    std::vector<Quenby::Currencies::CurrencyConfig> all = currencies.Configs();
    Quenby::Currencies::CurrencyConfig instant;
    instant.Type = std::string(IdleEarningInstantRewardCurrencyController::CurrencyId);
    all.push_back(instant);
    currencies = Quenby::Currencies::CurrenciesConfigs(std::move(all));
    // The lowest level at which the feature is open, so a test that needs it closed only has to
    // set 4.
    economy.level.level = 5;

    c.Bind<IdleEarningRewardsConfigs>().FromInstance(configs);
    c.Bind<app::IRoutinesRunner>().FromInstance(routines);
    c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
    c.Bind<IdleEarningRemoteConfig>().AsSingle();
    c.Bind<IdleEarningConfigWrapper>().AsSingle();
    c.Bind<IdleEarningProgressionAnalytics>().AsSingle();
    c.BindInterfacesAndSelfTo<IdleEarningRewardsService>().AsSingle().NonLazy();
    c.Bind<IdleEarningRewardsCollector>().AsSingle();
    c.Bind<IdleEarningRewardsFactory>().AsSingle();
    c.Bind<IdleEarningInstantRewardsService>().AsSingle();
    c.BindInterfacesAndSelfTo<IdleEarningInstantRewardCurrencyController>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<IdleEarningFreeInstantRewardCounterService>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<FreeInstantRewardResetService>().AsSingle().NonLazy();
    c.Bind<IdleEarningFreeInstantRewardResetDataProvider>().AsSingle();
    c.BindInterfacesAndSelfTo<IdleTimeCounter>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<IdleMinuteEmitter>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<IdleEarningAvailableStateProvider>().AsSingle().NonLazy();
}

// Kept apart from the constructor so that saved values and the clock can be prepared first.
platform::di::Container& IdleEarningRig::Start() {
    return economy.Start();
}

// Const for the callers' sake; the cast is needed because Get is called on a mutable economy rig.
// The result of GetCurrency is used directly, so Soft has to be among the configured currencies.
double IdleEarningRig::Soft() const {
    return const_cast<IdleEarningRig*>(this)
        ->economy.Get<Quenby::Currencies::CurrencyManager>()
        .GetCurrency("Soft")
        ->Amount();
}

}  // namespace idle_testing
