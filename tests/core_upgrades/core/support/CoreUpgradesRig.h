// The core-upgrades model over the real upgrade levels, currencies and analytics: three configured
// types (Start, Spawn, Limit in that order), m from the test, "Soft" and "Hard" currencies and a
// settings store that counts commits. Levels are set in the store before anything reads them; the
// collected-rank tracker, the service, the gate and the ads mode are built by Build().
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/meta/MetaController.h"
#include "battle/progress/ILevelSystem.h"
#include "battle/stats/IRoleStatsController.h"
#include "core_upgrades/core/ads/AdsModeStrategyFactory.h"
#include "core_upgrades/core/ads/CoreUpgradesAdsModeController.h"
#include "core_upgrades/core/ads/IRewardedAdsState.h"
#include "core_upgrades/core/ads/SmartAdsModeStrategy.h"
#include "core_upgrades/core/analytics/CoreUpgradesAnalytics.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/config/CoreUpgradesRemoteConfig.h"
#include "core_upgrades/core/gate/CoreUpgradesExternalEventsGate.h"
#include "core_upgrades/core/model/CoreUpgradesAutoLeveling.h"
#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "core_upgrades/core/model/CoreUpgradesRankEvaluator.h"
#include "core_upgrades/core/model/CoreUpgradesService.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "core_upgrades/core/support/CoreUpgradesFakes.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrenciesFactory.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/UpgradesAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"
#include "support/SaveCountingStore.h"

namespace core_upgrades_testing {

using app::ECostType;
using app::EUpgradeType;
using brevok::CoreUpgrades::CoreUpgradesRewardData;
using brevok::CoreUpgrades::ECoreUpgradesAdsMode;

// The flag is read on every call, so a test can flip it after Build() and the next query sees the
// change. It starts enabled.
class SwitchableRewardedAds final : public brevok::CoreUpgrades::IRewardedAdsState {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    bool enabled = true;
};

// Every level reward comes out as 0, whatever the currency, level or factor.
class NoRates final : public project::Rewards::ILevelRewardCalculator {
public:
    [[nodiscard]] int GetRewardWithFactor(std::string_view, int, float) const override { return 0; }
};

class NoSkipits final : public project::Rewards::ISkipitProvider {
public:
    [[nodiscard]] bool IsSkipitsEnabled() const override { return false; }
};

// Owns no skins and refuses both unlocks and fragments, so a reward of that kind reports failure
// and changes nothing.
class NoSkins final : public project::Rewards::ISkinRewardsReceiver {
public:
    [[nodiscard]] bool HasSkin(std::string_view) const override { return false; }
    bool TryUnlockSkin(std::string_view, std::string_view, int, std::string_view) override { return false; }
    bool TryEarnFragments(std::string_view, int, std::string_view, int, std::string_view) override {
        return false;
    }
    void TrackCardsEarned(std::span<const std::pair<std::string, int>>) override {}
};

// m levels per stage over Start, Spawn, Limit; rewards and cycle rewards as given (Soft each).
inline brevok::CoreUpgrades::CoreUpgradesConfig MakeConfig(
    int m, std::vector<int> rewardRanks = {}, std::vector<int> cycleRanks = {},
    ECoreUpgradesAdsMode adsMode = ECoreUpgradesAdsMode::SMART) {
    // The two reward lists differ in currency and scale: ranks in rewardRanks pay Soft and ranks
    // in cycleRanks pay Hard. An empty list sets up no rewards of its kind.
    brevok::CoreUpgrades::CoreUpgradesRemoteConfigData data;
    data.SetupSwitches(true, true);
    data.SetupConfig(false, 3, adsMode, false, m);
    std::vector<CoreUpgradesRewardData> rewards;
    for (int rank : rewardRanks) {
        // The amount is ten times the rank, so it also tells which reward was paid: rank 3 gives
        // 30 Soft and rank 7 gives 70.
        rewards.emplace_back(rank, project::Rewards::ERewardType::CURRENCY, "Soft", rank * 10);
    }
    std::vector<CoreUpgradesRewardData> cycle;
    for (int rank : cycleRanks) {
        // The amount equals the rank: rank 3 gives 3 Hard.
        cycle.emplace_back(rank, project::Rewards::ERewardType::CURRENCY, "Hard", rank);
    }
    data.SetupRewards(std::move(rewards));
    data.SetupCycleRewards(std::move(cycle));
    // The order of the types is part of the setup, since stages are filled over Start, Spawn,
    // Limit. The NEVER given here is a separate setting from the adsMode parameter, which travels
    // inside data.
    return {{EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit},
            "ui/core_upgrades/marker",
            ECoreUpgradesAdsMode::NEVER,
            std::move(data)};
}

// Hard keeps the default amount of CurrencyConfig; Soft alone is set by the caller.
inline Quenby::Currencies::CurrenciesConfigs SoftAndHard(double soft) {
    Quenby::Currencies::CurrencyConfig softConfig;
    softConfig.Type = "Soft";
    softConfig.DefaultAmount = soft;
    Quenby::Currencies::CurrencyConfig hardConfig;
    hardConfig.Type = "Hard";
    return Quenby::Currencies::CurrenciesConfigs({softConfig, hardConfig});
}

// The members hold references and pointers to one another and are initialized in the order
// declared, so a member must stay below everything it is built from. For the same reason a rig
// should not be copied or moved: the copy's members would still point into the old one. Use it as
// prices and levels first, then Build(), then the test's own steps.
struct CoreUpgradesRig {
    explicit CoreUpgradesRig(int m = 5, double soft = 100.0) : CoreUpgradesRig(MakeConfig(m), soft) {}
    // The two members set here are initialized at their declared places, not ahead of the others.
    // That works because config stands above wrapper, and currencyConfigs above currencyFactory
    // and currencies.
    explicit CoreUpgradesRig(brevok::CoreUpgrades::CoreUpgradesConfig content, double soft = 100.0)
        : config(std::move(content)), currencyConfigs(SoftAndHard(soft)) {}

    // Saved levels, before anything reads them.
    void SetLevels(int start, int spawn, int limit) {
        // Writes the store directly and not through the upgrades controller, so no upgrade takes
        // place and nothing is charged. A level that has already been read may not pick up the new
        // value, which is why this comes before Build().
        store.SetInt("player-start-population", start);
        store.SetInt("player-spawn-level", spawn);
        store.SetInt("player-limit-level", limit);
    }
    // Every type's next level costs the same flat price of its own.
    void SetFlatPrices(int start, int spawn, int limit) {
        using brevok::Gameplays::ExtrapolationData;
        using brevok::Gameplays::GainBalances;
        using brevok::Skins::Upgrades::UpgradeGainBalances;
        // One balance point at level 1 and a linear extrapolation of 0 keep the price level: with
        // 150 given, level 1 costs 150 and so does level 20.
        const auto flat = [](EUpgradeType type, int price) {
            return UpgradeGainBalances(
                type, GainBalances({{1, static_cast<float>(price)}},
                                   ExtrapolationData{brevok::Gameplays::EExtrapolationType::LINEAR, 0.0f}));
        };
        auto& player = configs.PlayerUpgradesConfig();
        // The present upgrades are handed back as they are, so the effect values stay and the
        // prices are what changes.
        player.SetBalance(player.Upgrades(),
                          {flat(EUpgradeType::Start, start), flat(EUpgradeType::Spawn, spawn),
                           flat(EUpgradeType::Limit, limit)});
    }
    [[nodiscard]] int Level(EUpgradeType type) { return upgrades.GetPlayerUpgradeLevel(type); }
    // "Soft" is among the currencies SoftAndHard() configures, so the lookup result is used
    // without a null check.
    [[nodiscard]] double Soft() { return currencies.GetCurrency("Soft")->Amount(); }

    // The tracker (loading the saved rank), the service, the gate and the ads mode, each started.
    void Build() {
        // Construction follows the dependencies: the service takes the tracker, the gate takes the
        // service, and the ads mode takes both. Call Build() once per rig; a second call would
        // destroy the old tracker while the old service still refers to it.
        tracker.emplace(ranks, store);
        service.emplace(upgrades, leveling, *tracker, wrapper, analytics, currencies, store);
        gate.emplace(*service, wrapper, upgrades, nullptr, currencies);
        // The strategy factory was given this container, so what it may need is bound before the
        // ads mode that uses the factory is built and started.
        container.BindInstance(items);
        container.BindInstance(wrapper);
        container.BindInstance(stages);
        container.BindInstance<platform::ISettingsStore>(store);
        adsMode.emplace(factory, wrapper, *service, *gate, rewardedAds);
        // Starting waits until all four objects exist, and then runs in dependency order: the
        // service, the gate that works on it, and the ads mode on top.
        service->Initialize();
        gate->Initialize();
        adsMode->Initialize();
    }

    // One store serves the player's levels, the currencies, the tracker and the service, so its
    // commit count covers all of them together.
    testing_support::SaveCountingStore store;
    economy_testing::FakeLevelProvider levels;
    FakeLevelSystem levelSystem;
    FakeLevelController levelController;
    brevok::Skins::Upgrades::UpgradesConfigs configs =
        brevok::Skins::Upgrades::UpgradesConfigs::CreateDefault();
    // The wrapper is built on this object, so it has to stay above it and live as long.
    brevok::CoreUpgrades::CoreUpgradesConfig config;
    brevok::CoreUpgrades::CoreUpgradesRemoteConfig remote{nullptr};
    brevok::CoreUpgrades::CoreUpgradesConfigWrapper wrapper{remote, config};
    // Takes the wrapper's address, so the core-upgrades settings reach the level provider through
    // the same wrapper as the rest of the model.
    brevok::Skins::Upgrades::PlayerUpgradesDataProvider player{store, configs, levels, &wrapper};
    brevok::Skins::Upgrades::BotsUpgradesDataProvider bots{configs, levels, levelSystem};
    brevok::Skins::Upgrades::NeutralUpgradesDataProvider neutral{configs, levels, levelSystem};
    brevok::Skins::Upgrades::MainSagaUpgradesModeProvider mainSaga{bots, neutral};

    platform::Clock clock;
    // The sole analytics wrapper: what analytic sends is recorded here for the test to read.
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper cloud{Dravik::Analytics::EAnalytic::CLOUD};
    // Holds plain pointers and owns nothing; cloud must stay above it.
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> wrappers{&cloud};
    Dravik::Analytics::CommonEventsDataController common;
    Dravik::Analytics::IapRevenueDispatcher dispatcher{wrappers, {}, clock};
    Dravik::Analytics::Analytic analytic{wrappers, common, dispatcher};
    Dravik::Analytics::UpgradesAnalytics upgradesAnalytics{analytic};

    // mainSaga is the one mode provider in the list, which fits the mode FakeLevelController
    // reports.
    brevok::Skins::Upgrades::UpgradesController upgrades{player,      configs, levelController,
                                                         {&mainSaga}, nullptr, &upgradesAnalytics};
    FixedRoleStats roleStats;
    brevok::Gameplays::MetaController meta{upgrades, roleStats};
    Quenby::Currencies::CurrenciesConfigs currencyConfigs;
    Quenby::Currencies::CurrenciesFactory currencyFactory{currencyConfigs, store};
    Quenby::Currencies::CurrencyManager currencies{currencyConfigs, currencyFactory};
    NoMiniShop miniShop;
    NoUpgradeAds upgradeAds;
    brevok::Skins::Upgrades::UpgradeItemDataProvider items{meta,       upgrades, player,
                                                           currencies, miniShop, upgradeAds};

    NoRates rates;
    NoSkipits skipits;
    NoSkins skins;
    project::Rewards::RewardsConfigs rewardsConfigs;
    project::Rewards::RewardEntityDataFactory rewardFactory{rewardsConfigs, skipits};
    project::Rewards::RewardsEntitiesProvider entities{rates, levels, rewardFactory, skins, currencies};

    // The stage evaluator comes first because the rank evaluator and the auto-leveling below are
    // both built on it.
    brevok::CoreUpgrades::CoreUpgradesStageEvaluator stages{upgrades, wrapper};
    brevok::CoreUpgrades::CoreUpgradesRankEvaluator ranks{stages, wrapper, items};
    brevok::CoreUpgrades::CoreUpgradesAutoLeveling leveling{upgrades, wrapper, stages};
    Quenby::Currencies::CurrenciesAnalyticsBridge currencyAnalytics;
    brevok::CoreUpgrades::Analytics::CoreUpgradesAnalytics analytics{upgrades, &analytic, &currencyAnalytics};

    platform::di::Container container;
    brevok::CoreUpgrades::AdsModeStrategyFactory factory{container};
    SwitchableRewardedAds rewardedAds;
    // These four are optional because the tracker loads the saved rank when it is constructed,
    // which must wait until SetLevels() has written the store. They stay empty until Build().
    // Being declared last and in dependency order, they are destroyed first, the ads mode before
    // the gate, the service and the tracker.
    std::optional<brevok::CoreUpgrades::CoreUpgradesCollectedRankTracker> tracker;
    std::optional<brevok::CoreUpgrades::CoreUpgradesService> service;
    std::optional<brevok::CoreUpgrades::CoreUpgradesExternalEventsGate> gate;
    std::optional<brevok::CoreUpgrades::CoreUpgradesAdsModeController> adsMode;
};

}  // namespace core_upgrades_testing
