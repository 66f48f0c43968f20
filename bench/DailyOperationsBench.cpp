// The day check of daily operations on its fast path: the held day is today's and still fits the
// configuration (one operation of 10 missions over a pool of 100 level rows, each mission's level
// and stage looked up again). "reference" is a plain validity read of the held record (operation id,
// snapshot, mission list present) with the date compared, which is all a caller could do without
// the check; "ours" is EnsureCurrentDayAndReturnGenerated, which also walks the missions against the
// configuration. Neither may allocate per call; the counter says so.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/progress/GameplayDataController.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/data/DailyOperationsPrefsProvider.h"
#include "daily/operations/data/DailyOperationsRuntimeDataSaveLoadProvider.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/generation/DailyOperationsLevelResolver.h"
#include "daily/operations/generation/DailyOperationsPlayerSkinsSnapshotFactory.h"
#include "daily/operations/roll/DailyOperationsModifierRollService.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::App::DailyOperations;
using brevok::Gameplays::ECombatObjectiveType;
using brevok::Gameplays::BattleModifiers::EBattleModifierType;
using Kind = Quenby::SkinSystem::SkinType;

constexpr int Missions = 10;
constexpr int LevelRows = 100;

class FixedDate final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override {
        return app::DateTime::FromParts(2025, 3, 7, 12, 0, 0);
    }
};

class Skins final : public IDailyOperationsPlayerSkinsSnapshotFactory {
public:
    [[nodiscard]] std::vector<Data::DailyOperationSkinLevelData> Create() override {
        return {{Kind::Building, 3}, {Kind::Fighter, 3}, {Kind::Leader, 3}};
    }
};

std::vector<brevok::Gameplays::LevelConfig> Levels() {
    std::vector<brevok::Gameplays::LevelConfig> levels;
    for (int i = 0; i < LevelRows; ++i) {
        levels.emplace_back("level_" + std::to_string(i), "levels/level_" + std::to_string(i),
                            std::vector<brevok::Gameplays::LevelStageConfig>(3));
    }
    return levels;
}

Configs::DailyOperationsConfig Config() {
    Configs::DailyOperationsConfig config;
    std::vector<Configs::LevelData> rows;
    for (int i = 0; i < LevelRows; ++i) {
        rows.push_back({"level_" + std::to_string(i), 1 + i % 3, "any"});
    }
    config.LevelsConfig().SetBalance(std::move(rows));
    config.ModifiersConfig().SetBalance(
        {{EBattleModifierType::CARNAGE, true}, {EBattleModifierType::BOMBS, true}});
    Configs::OperationData operation;
    operation.Id = 1;
    for (int n = 1; n <= Missions; ++n) {
        Configs::MissionData mission;
        mission.MissionNumber = n;
        mission.ObjectiveType = ECombatObjectiveType::SKIRMISH;
        operation.Missions.push_back(mission);
    }
    config.OperationsConfig().SetBalance({operation});
    return config;
}

// A held day of today, generated as the game does.
struct HeldDay {
    HeldDay() { generator.EnsureCurrentDayAndReturnGenerated(date.Now()); }

    platform::InMemorySettingsStore store;
    FixedDate date;
    Skins skins;
    brevok::Gameplays::LevelsContainer levels{Levels()};
    Configs::DailyOperationsConfig config = Config();
    brevok::Gameplays::GameplayDataController gameplayData{store};
    DailyOperationsLevelResolver resolver{config, levels};
    DailyOperationsModifierRollService roll{config, date};
    Data::DailyOperationsPrefsProvider prefs{store};
    Data::DailyOperationsRuntimeDataSaveLoadProvider saveLoad{prefs};
    Data::DailyOperationsCurrentRuntimeDataController runtime{saveLoad};
    DailyOperationsGeneratorController generator{config, gameplayData, resolver, skins, roll, runtime};
};

template <class Check>
void Run(benchmark::State& state, Check&& check) {
    for (int i = 0; i < 100; ++i) {
        benchmark::DoNotOptimize(check());
    }
    const bool counting = bench_support::HeapAllocationsCounted();
    const std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(check());
    }
    const std::size_t made = bench_support::HeapAllocations() - before;
    if (counting) {
        state.counters["allocs/call"] =
            benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    } else {
        state.SetLabel("allocation counter unavailable");
    }
}

void BM_DayCheckReference(benchmark::State& state) {
    HeldDay day;
    const app::DateTime today = day.date.Now();
    Run(state, [&] {
        const Data::DailyOperationsRuntimeData& data = day.runtime.CurrentRuntimeData();
        return day.runtime.HasCurrentRuntimeData() && data.IsGeneratedForDate(today) && data.IsValid();
    });
}
BENCHMARK(BM_DayCheckReference)->Name("DailyOperations/DayCheck/10missions/100levels/reference");

void BM_DayCheckOurs(benchmark::State& state) {
    HeldDay day;
    const app::DateTime today = day.date.Now();
    Run(state, [&] { return !day.generator.EnsureCurrentDayAndReturnGenerated(today); });
}
BENCHMARK(BM_DayCheckOurs)->Name("DailyOperations/DayCheck/10missions/100levels/ours");

}  // namespace
