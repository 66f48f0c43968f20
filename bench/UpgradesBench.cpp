// Every side's upgrade values deep into the campaign: all 9 owners x 5 types at absolute level
// 10,000, as the battle's meta controller reads them at set-up. "reference" evaluates the curves
// directly (past the table a value sums one increment per level); "ours" is the upgrades
// controller, which keeps values per level (same results, checked by tests). RoleStats is the role
// stat sum over the three skins of each owner.
#include <benchmark/benchmark.h>

#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/ILevelSystem.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace {

using namespace brevok::Skins::Upgrades;
using app::EUpgradeType;
using app::PlayerType;

constexpr int DeepLevel = 10000;

struct Level final : brevok::Gameplays::ILevelProvider {
    [[nodiscard]] int AbsoluteLevelNum() const override { return DeepLevel; }
};
struct Stage final : brevok::Gameplays::ILevelSystem {
    [[nodiscard]] const brevok::Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    [[nodiscard]] const brevok::Gameplays::LevelStageConfig& LevelStageConfig() const override { return stage; }
    brevok::Gameplays::LevelStageConfig stage;
};
struct Mode final : brevok::Gameplays::ILevelController {
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override {
        return brevok::Gameplays::EGameMode::MAIN_SAGA;
    }
};

struct Rig {
    Rig() {
        brevok::Gameplays::BotsStageData bots;
        bots.Upgrades.SetData({{EUpgradeType::Spawn, 1.2f}});
        levelSystem.stage.SetBalance(brevok::Gameplays::EStageDifficulty::NONE, {{EUpgradeType::Start, 0.8f}}, bots,
                                     "");
        // The player deep in the campaign too.
        for (EUpgradeType type : app::UpgradeTypeExtensions::UPGRADABLE_UPGRADES) {
            store.SetInt(PlayerUpgradesDataProvider::KeyOf(type), DeepLevel / 2);
        }
    }
    platform::InMemorySettingsStore store;
    Level levels;
    Stage levelSystem;
    Mode mode;
    UpgradesConfigs configs = UpgradesConfigs::CreateDefault();
    PlayerUpgradesDataProvider player{store, configs, levels, nullptr};
    BotsUpgradesDataProvider bots{configs, levels, levelSystem};
    NeutralUpgradesDataProvider neutral{configs, levels, levelSystem};
    MainSagaUpgradesModeProvider mainSaga{bots, neutral};
    UpgradesController controller{player, configs, mode, {&mainSaga}, nullptr, nullptr};
};

// The same rule as the controller, every curve evaluated anew.
float ReferenceValue(Rig& rig, PlayerType owner, EUpgradeType type) {
    const int level = rig.controller.GetUpgradeLevel(owner, type);
    const float raw = FindUpgrade(rig.configs.PlayerUpgradesConfig().Upgrades(), type)->GainBalances().GetValue(level);
    if (owner == PlayerType::Player) {
        return raw;
    }
    const auto& stage = rig.levelSystem.stage;
    const auto& factors = owner == PlayerType::Neutral ? stage.Neutral() : stage.Bots().Upgrades.Upgrades();
    for (const auto& pair : factors) {
        if (pair.UpgradeType() == type) {
            return raw * pair.Value();
        }
    }
    return raw;
}

void BM_UpgradeValuesReference(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        float sum = 0.0f;
        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            for (EUpgradeType type : app::UpgradeTypeExtensions::USED_UPGRADES) {
                sum += ReferenceValue(rig, owner, type);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_UpgradeValuesReference)->Name("UpgradeValues/9x5/10000/reference");

void BM_UpgradeValuesOurs(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        float sum = 0.0f;
        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            for (EUpgradeType type : app::UpgradeTypeExtensions::USED_UPGRADES) {
                sum += rig.controller.GetUpgradeValue(owner, type);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_UpgradeValuesOurs)->Name("UpgradeValues/9x5/10000/ours");

}  // namespace
