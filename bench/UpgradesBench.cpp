// Every side's upgrade values deep into the campaign: all 9 owners x 5 types at absolute level
// 10,000, as the battle's meta controller reads them at set-up. "reference" evaluates the curves
// directly (past the table a value sums one increment per level); "ours" is the upgrades
// controller, which keeps values per level (same results, checked by tests). "RoleStats" is every
// side's role stat per type, summed over its building, fighter and leader skins (3 role stats of
// 4 steps each per skin): "reference" gathers the three skins into a fresh list per call, "ours" is
// the role stats controller, which reads the side's model in place.
#include <benchmark/benchmark.h>

#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/progress/ILevelSystem.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/manager/RoleStatsController.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace {

using namespace brevok::Skins::Upgrades;
using app::EUpgradeType;
using app::PlayerType;

// Also the source of the player's stored levels, which are half of it.
constexpr int DeepLevel = 10000;

struct Level final : brevok::Gameplays::ILevelProvider {
    [[nodiscard]] int AbsoluteLevelNum() const override { return DeepLevel; }
};
// Holds the stage config as a plain member, so the rig can fill in its balance while the providers
// see it through the interface.
struct Stage final : brevok::Gameplays::ILevelSystem {
    [[nodiscard]] const brevok::Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    [[nodiscard]] const brevok::Gameplays::LevelStageConfig& LevelStageConfig() const override {
        return stage;
    }
    brevok::Gameplays::LevelStageConfig stage;
};
struct Mode final : brevok::Gameplays::ILevelController {
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override {
        return brevok::Gameplays::EGameMode::MAIN_SAGA;
    }
};

// Members are built in declaration order before the constructor body runs, so each provider gets
// objects that already exist. The body then fills the stage and the store, which has to happen
// before a benchmark reads its first value.
struct Rig {
    Rig() {
        brevok::Gameplays::BotsStageData bots;
        // Each factor list names a single type, so the sum covers both a type with a stage factor
        // and types without one.
        bots.Upgrades.SetData({{EUpgradeType::Spawn, 1.2f}});
        levelSystem.stage.SetBalance(brevok::Gameplays::EStageDifficulty::NONE, {{EUpgradeType::Start, 0.8f}},
                                     bots, "");
        // The player deep in the campaign too.
        for (EUpgradeType type : app::UpgradeTypeExtensions::UPGRADABLE_UPGRADES) {
            // Written under the provider's own key for the type, which puts each upgradable type
            // of the player at 5,000.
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
    // The level comes from the controller itself, so the reference differs in how the value is
    // worked out, not in which level it is for.
    const int level = rig.controller.GetUpgradeLevel(owner, type);
    // The type has to be present in the player's upgrades config, because the found entry is
    // dereferenced straight away. The same curves serve all owners.
    const float raw =
        FindUpgrade(rig.configs.PlayerUpgradesConfig().Upgrades(), type)->GainBalances().GetValue(level);
    // Stage factors apply to the other sides; the player's value is the bare curve.
    if (owner == PlayerType::Player) {
        return raw;
    }
    const auto& stage = rig.levelSystem.stage;
    const auto& factors = owner == PlayerType::Neutral ? stage.Neutral() : stage.Bots().Upgrades.Upgrades();
    for (const auto& pair : factors) {
        if (pair.UpgradeType() == type) {
            // The first entry for the type decides. With the bots' Spawn factor of 1.2, a raw
            // value of 100 becomes 120.
            return raw * pair.Value();
        }
    }
    // A type the stage does not list keeps its raw value, as if its factor were 1.
    return raw;
}

// The rig is built outside the timed loop, so an iteration measures the 45 value reads and their
// sum alone.
void BM_UpgradeValuesReference(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        float sum = 0.0f;
        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            for (EUpgradeType type : app::UpgradeTypeExtensions::USED_UPGRADES) {
                sum += ReferenceValue(rig, owner, type);
            }
        }
        // Using the sum keeps the compiler from removing the loops that produce it.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_UpgradeValuesReference)->Name("UpgradeValues/9x5/10000/reference");

// One rig serves all iterations, so values the controller keeps from the first pass are there for
// the later ones. The loop has the same shape as the reference, which leaves the value call as the
// difference.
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

using brevok::Skins::BrevokSkin;
using brevok::Skins::PlayerSkinsModel;

// The same four steps go under three types. A lookup for another type still walks these entries
// but adds nothing to the sum.
brevok::Skins::RoleStatsContainer SomeRoleStats() {
    using brevok::Skins::RoleStats;
    const RoleStats steps({{1, 0.05f}, {3, 0.1f}, {6, 0.2f}, {10, 0.4f}});
    return brevok::Skins::RoleStatsContainer(
        {{EUpgradeType::Spawn, steps}, {EUpgradeType::Start, steps}, {EUpgradeType::Speed, steps}});
}

// Acts as its own data source: the controller gets this object and receives the same model
// whichever owner it asks for.
struct SkinsRig final : brevok::Skins::ISkinsDataSource {
    SkinsRig() {
        building.SetRoleStats(SomeRoleStats());
        fighter.SetRoleStats(SomeRoleStats());
        leader.SetRoleStats(SomeRoleStats());
        levels.SetLevel("fort", 7);
        levels.SetLevel("knight", 4);
        // The model points at the skins in this struct, so it is valid just as long as the rig
        // stays where it is. Levels 7 and 4 repeat those stored above, since the reference asks
        // the provider for levels while the model carries its own.
        model = {&building, 7, &fighter, 4, &leader, 1};
    }
    [[nodiscard]] const PlayerSkinsModel& GetSkinsDataByPlayer(PlayerType) override { return model; }

    brevok::Skins::BuildingSkin building{"fort", {}, {}, {}, {true}, ""};
    brevok::Skins::FighterSkin fighter{"knight", {}, {}, {}, {true}, ""};
    brevok::Skins::LeaderSkin leader{"chief", {}, {}, {}, {true}, ""};
    PlayerSkinsModel model;
    platform::InMemorySettingsStore store;
    brevok::Skins::PlayerSkinsUpgradesDataProvider levels{store};
    // Declared last because it takes the level provider and this object, whose skins and model are
    // constructed by then.
    brevok::Skins::RoleStatsController roleStats{levels, *this};
};

float ReferenceRoleStat(SkinsRig& rig, PlayerType owner, EUpgradeType type) {
    // The neutral side has no skins to sum, so of the nine owners eight do the work below.
    if (owner == PlayerType::Neutral) {
        return 0.0f;
    }
    const PlayerSkinsModel& model = rig.GetSkinsDataByPlayer(owner);
    // Built on each call on purpose: its heap allocation belongs to the cost being compared, so
    // moving it out of the function would change what the reference measures.
    const std::vector<const BrevokSkin*> skins{model.BuildingSkin, model.FighterSkin, model.LeaderSkin};
    float sum = 0.0f;
    for (const BrevokSkin* skin : skins) {
        const int level = rig.levels.GetLevel(skin->Id());
        for (const auto& stat : skin->RoleStats().RoleStats()) {
            if (stat.UpgradeType() == type) {
                // There is no early exit, so all matches count. For Spawn each of the three skins
                // adds one term, each taken at that skin's own level.
                sum += stat.GetValue(level);
            }
        }
    }
    return sum;
}

void BM_RoleStatsReference(benchmark::State& state) {
    SkinsRig rig;
    for (auto _ : state) {
        float sum = 0.0f;
        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            for (EUpgradeType type : app::UpgradeTypeExtensions::USED_UPGRADES) {
                sum += ReferenceRoleStat(rig, owner, type);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RoleStatsReference)->Name("RoleStats/9x5/reference");

// Mirrors the reference loop over owners and types, so the two timings differ by the stat call.
void BM_RoleStatsOurs(benchmark::State& state) {
    SkinsRig rig;
    for (auto _ : state) {
        float sum = 0.0f;
        for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            for (EUpgradeType type : app::UpgradeTypeExtensions::USED_UPGRADES) {
                sum += rig.roleStats.GetActiveStatValue(owner, type);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RoleStatsOurs)->Name("RoleStats/9x5/ours");

}  // namespace
