// The battle-pass screen's snapshot at 30 and 100 levels. "ours" is BattlePassScreenSnapshotFactory's
// Create as the screen controller calls it on every change: the reached level and segment, every
// level's two reward states and displayable rewards, the endless block, the price and the flags.
// "reference" is what one would write by hand for the same picture's heavy part: every level's free
// and premium reward record turned into a displayable reward by the economy's RewardsEntitiesProvider,
// into a vector reserved once, and the endless reward likewise. The pass is at its middle level with
// premium on, half its rewards claimed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "economy/rewards/RewardsEntitiesProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/model/BattlePassDefinitions.h"
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/screen/BattlePassLevelsFactory.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshotFactory.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"
#include "quests/battle_pass/support/BattlePassRig.h"

namespace {

using namespace brevok::BattlePass;

battle_pass_tests::CatalogSpec Levels(int count) {
    battle_pass_tests::CatalogSpec spec;
    spec.thresholds.clear();
    spec.hardCosts.clear();
    for (int level = 0; level < count; ++level) {
        spec.thresholds.push_back(level * 100);
        spec.hardCosts.push_back(10 + level);
    }
    return spec;
}

// A pass at its middle level, premium on, the free rewards up to a quarter of the levels claimed.
struct Pass {
    explicit Pass(int levels) : rig(Levels(levels)) {
        rig.purchases.products[rig.catalog.Seasons().front().PremiumProductId()].LocalizedPriceText = "$9.99";
        rig.Start();
        rig.Unlock();
        rig.Get<BattlePassPointsService>().SetPoints(levels / 4 * 100);
        rig.Get<BattlePassRewardsService>().ClaimAllAvailableRewards();
        rig.Get<BattlePassPointsService>().SetPoints(levels / 2 * 100 + 50);
        rig.Get<BattlePassStateService>().ActivatePremium();
        levelsFactory = std::make_unique<BattlePassLevelsFactory>(
            rig.Get<BattlePassStateService>(), rig.Get<BattlePassProgressProvider>(),
            rig.Get<BattlePassCurrentSeasonProvider>(), rig.Get<BattlePassRewardEntityFactory>());
        factory = std::make_unique<BattlePassScreenSnapshotFactory>(
            rig.Get<BattlePassStateService>(), rig.Get<BattlePassProgressProvider>(),
            rig.Get<BattlePassRewardsProvider>(), rig.Get<BattlePassAvailabilityService>(), *levelsFactory,
            rig.Get<BattlePassCurrentSeasonProvider>(), rig.Get<BattlePassPremiumProductProvider>(),
            rig.Get<BattlePassRewardEntityFactory>(), rig.Get<BattlePassCatalogConfig>(),
            rig.Get<BattlePassRemoteConfig>());
    }

    battle_pass_tests::BattlePassRig rig;
    std::unique_ptr<BattlePassLevelsFactory> levelsFactory;
    std::unique_ptr<BattlePassScreenSnapshotFactory> factory;
};

void BM_BattlePassSnapshot_reference(benchmark::State& state) {
    Pass pass(static_cast<int>(state.range(0)));
    auto& entities = pass.rig.economy.Get<project::Rewards::RewardsEntitiesProvider>();
    const BattlePassCatalogConfig& catalog = pass.rig.catalog;
    const BattlePassProgressionDefinition& progression = catalog.Progressions().front();
    const BattlePassEndlessRewardDefinition& endless = catalog.EndlessRewards().front();
    std::vector<project::Rewards::RewardEntityData> rewards;
    for (auto _ : state) {
        rewards.clear();
        rewards.reserve(progression.Levels().size() * 2 + 1);
        for (const BattlePassLevelDefinition& level : progression.Levels()) {
            project::Rewards::RewardEntityData reward;
            entities.TryParseReward(*level.FreeReward(), reward);
            rewards.push_back(std::move(reward));
            entities.TryParseReward(*level.PremiumReward(), reward);
            rewards.push_back(std::move(reward));
        }
        project::Rewards::RewardEntityData reward;
        entities.TryParseReward(*endless.Reward(), reward);
        rewards.push_back(std::move(reward));
        benchmark::DoNotOptimize(rewards.data());
    }
    state.counters["rewards"] = static_cast<double>(rewards.size());
}

void BM_BattlePassSnapshot_ours(benchmark::State& state) {
    Pass pass(static_cast<int>(state.range(0)));
    std::size_t levels = 0;
    for (auto _ : state) {
        const BattlePassScreenSnapshotPtr snapshot = pass.factory->Create();
        levels = snapshot->LevelList().size();
        benchmark::DoNotOptimize(snapshot.get());
    }
    state.counters["levels"] = static_cast<double>(levels);
}

}  // namespace

BENCHMARK(BM_BattlePassSnapshot_reference)->Arg(30)->Arg(100);
BENCHMARK(BM_BattlePassSnapshot_ours)->Arg(30)->Arg(100);
