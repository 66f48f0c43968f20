// The campaign's lookups deep into the endless part: where absolute level 10,000 lands in the level
// funnel, and the soft reward paid there. "Funnel/10000/reference" is the plain walk (one pass of the
// repeat funnel after another); "ours" is the funnel controller's cached table, which gives the same
// answers (checked by tests). The campaign is shaped like the shipped one: 30 levels of 1 to 4
// stages, the last 20 repeated.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/levels/LevelsFunnelWalk.h"
#include "battle/meta/MetaConfig.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/meta/SoftRateProvider.h"
#include "battle/progress/ILevelProvider.h"

namespace {

using namespace brevok::Gameplays;

constexpr int DeepLevel = 10000;

struct Campaign {
    Campaign() {
        std::vector<std::string> linear;
        std::vector<std::string> repeat;
        for (int n = 1; n <= 30; ++n) {
            const std::string id = "level_" + std::to_string(n);
            const int stages = n == 1 ? 1 : (n <= 5 ? 2 : (n <= 15 ? 3 : 4));
            levels.Levels().emplace_back(id, "levels/" + id, std::vector<LevelStageConfig>(stages),
                                         std::vector<LevelStageConfig>(n >= 11 ? stages : 0));
            linear.push_back(id);
            if (n >= 11) {
                repeat.push_back(id);
            }
        }
        configs.SetLinearLevels(linear);
        configs.SetRepeatLevels(repeat);
    }
    LevelsContainer levels;
    LevelsConfigs configs;
};

void BM_FunnelReference(benchmark::State& state) {
    Campaign campaign;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            LevelsFunnelWalk::GetLevelConfig(campaign.configs, campaign.levels, DeepLevel));
    }
}
BENCHMARK(BM_FunnelReference)->Name("Funnel/10000/reference");

void BM_FunnelOurs(benchmark::State& state) {
    Campaign campaign;
    LevelsFunnelController funnel(campaign.configs, campaign.levels, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(funnel.GetPosition(DeepLevel));
    }
}
BENCHMARK(BM_FunnelOurs)->Name("Funnel/10000/ours");

class DeepLevelProvider final : public ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return DeepLevel; }
};

// The soft rate reads its table in absolute mode: a walk over its breakpoints, not over levels.
void BM_SoftByLevel(benchmark::State& state) {
    MetaConfig config;
    config.CurrencyByLevelRateConfig().SetBalance(
        {{"Soft", GainBalances({{1, 20},
                                {2, 24},
                                {3, 28},
                                {5, 35},
                                {8, 45},
                                {12, 60},
                                {20, 85},
                                {30, 120},
                                {50, 180},
                                {75, 260},
                                {100, 340}},
                               {EExtrapolationType::LINEAR, 3.2f, 20, 0, 0})}});
    SoftRateProvider rates(config);
    DeepLevelProvider level;
    SoftByLevelRewardCalculator calculator(rates, level);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator.GetSoftRewardWithFactor(0.3f));
    }
}
BENCHMARK(BM_SoftByLevel)->Name("SoftByLevel/10000/ours");

}  // namespace
