// The model a rank bar reads, without a test framework (the benches use it too): the player's levels
// (Start, Spawn, Limit) over the built-in curves, the core-upgrades config with a given balance, its
// evaluators, collected-rank tracker and segments. A stand-in rewards popup logs its showing and
// closes after a short while.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/meta/MetaController.h"
#include "battle/progress/ILevelSystem.h"
#include "battle/stats/IRoleStatsController.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/config/CoreUpgradesRemoteConfig.h"
#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "core_upgrades/core/model/CoreUpgradesRankEvaluator.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "core_upgrades/core/rewards/CoreUpgradesProgressBarDataFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardsProvider.h"
#include "core_upgrades/core/support/CoreUpgradesFakes.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/async/FrameAwaitables.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace core_upgrades_bar_testing {

using app::EUpgradeType;
using brevok::CoreUpgrades::CoreUpgradesRewardData;
using project::Rewards::ERewardType;

using NoLevelSystem = core_upgrades_testing::FakeLevelSystem;
using MainSagaLevel = core_upgrades_testing::FakeLevelController;
using FixedRoleStats = core_upgrades_testing::FixedRoleStats;
using NoMiniShop = core_upgrades_testing::NoMiniShop;
using NoAds = core_upgrades_testing::NoUpgradeAds;

class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// The rewards popup: logs its showing and starts to close after closeAfter seconds.
class LoggingRewardsView final : public project::Rewards::IRewardsViewController {
public:
    // Keeps a reference, so the log must outlive the view.
    explicit LoggingRewardsView(std::vector<std::string>& log) : _log(log) {}
    // This overload finishes within the call and leaves both the log and the show count untouched;
    // only the awaitable overload below records a popup.
    void Show(std::span<const project::Rewards::RewardEntityData>, const project::Rewards::GiftBoxData&,
              const project::Rewards::DoubleRewardsData&, const project::Rewards::LocalizationData&,
              std::function<void()> completed) override {
        if (completed) {
            completed();
        }
    }
    platform::Task<void> Show(const project::Rewards::RewardEntityData& reward,
                              const project::Rewards::GiftBoxData&,
                              const project::Rewards::DoubleRewardsData&,
                              const project::Rewards::LocalizationData&) override {
        // Logged before the wait, so the entry marks when the popup opens. The reward is read only
        // here, ahead of the suspension, and not after it.
        _log.push_back("popup " + reward.RewardId);
        ++shows;
        // Unscaled time keeps the popup's length independent of the game's time scale. A caller
        // awaiting the task stays held until the delay is over.
        co_await platform::Delay(closeAfter, platform::DelayType::Unscaled);
    }
    double closeAfter = 0.5;
    int shows = 0;

private:
    std::vector<std::string>& _log;
};

// The part of the config that differs between tests; MakeConfig fixes the rest. Tests fill it by
// position, so the order of the fields matters.
struct BarBalance {
    // Counted for each upgrade type: with the three types of MakeConfig, 5 gives a stage of 15
    // ranks. Zero gives a bar with no ranks.
    int maxUpgradesPerStage = 5;
    std::vector<CoreUpgradesRewardData> rewards;
    std::vector<CoreUpgradesRewardData> cycleRewards;
};

// Puts the balance into the remote config's data and builds the config from that, so the rewards
// take the same setters as the other settings. The balance is only read and can be shared by
// several tests.
inline brevok::CoreUpgrades::CoreUpgradesConfig MakeConfig(const BarBalance& balance) {
    brevok::CoreUpgrades::CoreUpgradesRemoteConfigData data;
    data.SetupSwitches(true, true);
    data.SetupConfig(false, 3, brevok::CoreUpgrades::ECoreUpgradesAdsMode::NEVER, false,
                     balance.maxUpgradesPerStage);
    data.SetupRewards(balance.rewards);
    data.SetupCycleRewards(balance.cycleRewards);
    // The order of the types here is the configured order; the bar fixture lists its levels in the
    // same order.
    return brevok::CoreUpgrades::CoreUpgradesConfig(
        {EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit}, "ui/core_upgrades/marker",
        brevok::CoreUpgrades::ECoreUpgradesAdsMode::NEVER, data);
}

// The model a bar reads, over one store. Levels and the collected rank are set before the bar.
struct BarModel {
    // The store, the currencies and the reward entities belong to the caller and must be in place
    // before the model is built. Members are initialised in the order they are declared, not in
    // the order of this list, so each one passed to another has to be declared above it.
    BarModel(platform::ISettingsStore& store, const BarBalance& balance,
             Quenby::Currencies::CurrencyManager& currencies,
             project::Rewards::RewardsEntitiesProvider& entities)
        : config(MakeConfig(balance)),
          player(store, upgradeConfigs, levels, &wrapper),
          cards(meta, upgrades, player, currencies, miniShop, ads),
          tracker(ranks, store),
          rewardFactory(entities, rewardsProvider) {}

    // Stands first because the wrapper below is built from it.
    brevok::CoreUpgrades::CoreUpgradesConfig config;
    brevok::CoreUpgrades::CoreUpgradesRemoteConfig remote{nullptr};
    // Joins the remote config, which is given a null source, with the local one. The stage and
    // rank evaluators and the rewards provider all take this one wrapper, so they work from the
    // same config.
    brevok::CoreUpgrades::CoreUpgradesConfigWrapper wrapper{remote, config};
    economy_testing::FakeLevelProvider levels;
    NoLevelSystem levelSystem;
    MainSagaLevel levelController;
    brevok::Skins::Upgrades::UpgradesConfigs upgradeConfigs =
        brevok::Skins::Upgrades::UpgradesConfigs::CreateDefault();
    // Needs the store from the constructor, so it has no initialiser here. Its place still
    // matters: the configs, levels and wrapper it receives are declared above it, and the upgrades
    // controller that takes it comes below.
    brevok::Skins::Upgrades::PlayerUpgradesDataProvider player;
    brevok::Skins::Upgrades::BotsUpgradesDataProvider bots{upgradeConfigs, levels, levelSystem};
    brevok::Skins::Upgrades::NeutralUpgradesDataProvider neutral{upgradeConfigs, levels, levelSystem};
    brevok::Skins::Upgrades::MainSagaUpgradesModeProvider mainSaga{bots, neutral};
    // The player's levels are changed through this controller, and the stage evaluator takes the
    // same object, so an upgrade made here is what the ranks are worked out from. Main saga is the
    // single mode provider in the list.
    brevok::Skins::Upgrades::UpgradesController upgrades{player,      upgradeConfigs, levelController,
                                                         {&mainSaga}, nullptr,        nullptr};
    FixedRoleStats roleStats;
    brevok::Gameplays::MetaController meta{upgrades, roleStats};
    NoMiniShop miniShop;
    NoAds ads;
    // Built in the constructor from the meta, upgrades, player, shop and ads members above, and
    // handed to the rank evaluator below. Moving it past ranks would pass on an object that is not
    // yet constructed.
    brevok::Skins::Upgrades::UpgradeItemDataProvider cards;
    // Start of the chain that feeds the bar: upgrades give stages, stages give ranks, and ranks
    // together with the store give the collected-rank tracker.
    brevok::CoreUpgrades::CoreUpgradesStageEvaluator stages{upgrades, wrapper};
    brevok::CoreUpgrades::CoreUpgradesRankEvaluator ranks{stages, wrapper, cards};
    brevok::CoreUpgrades::CoreUpgradesCollectedRankTracker tracker;
    brevok::CoreUpgrades::CoreUpgradesRewardsProvider rewardsProvider{wrapper};
    brevok::CoreUpgrades::CoreUpgradesRewardFactory rewardFactory;
    // The end of the chain: it joins the current ranks, the collected rank and the rewards into
    // the data the bar displays. It takes four members, so it is declared last.
    brevok::CoreUpgrades::CoreUpgradesProgressBarDataFactory barData{ranks, tracker, rewardFactory,
                                                                     rewardsProvider};
};

}  // namespace core_upgrades_bar_testing
