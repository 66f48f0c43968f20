// Stat impacts on fighters: every fighter of a pool gets an impact on its speed and loses it again,
// once per battle step, through StatsController (the cells written at once, or once in the step's
// stats phase), against a direct version of the same work: the impact kept, the speed refolded from
// the live impacts over the owner's speed and written into the fighter's Speed column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/ImpactBucket.h"
#include "battle/stats/StatsController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"

namespace {

using namespace brevok::Gameplays;

// Gives the same value for every player and stat, so the benchmark needs no progress data and the
// spawned fighters have no upgrade differences between them.
class FlatMetaController final : public IMetaController {
public:
    [[nodiscard]] float GetStatValue(app::PlayerType, app::EUpgradeType) override { return 1.0f; }
};

// The battle's container with the fighter services and a pool of spawned fighters, each following
// its Speed cell in the fighter store.
struct FighterStatsScene {
    // Everything the services ask for is bound before Start, and the services are resolved only
    // after it. Both benchmarks build this scene before their timed loop, so binding and spawning
    // are not measured.
    explicit FighterStatsScene(std::size_t count) {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<IMetaController>(meta);
        std::vector<std::shared_ptr<platform::di::IInstaller>> modules{
            std::make_shared<FightersAssetInstaller>()};
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        GameplayContextInstaller(config, std::move(modules)).InstallBindings(container);
        container.Start();
        // Both reservations come before the first spawn and grow with the fighter count.
        container.Resolve<StatsController>().Reserve(count, 2 * count, 64);
        auto& spawner = container.Resolve<FightersSpawner>();
        spawner.Reserve(count);
        const glm::vec2 path[] = {{0.0f, 0.0f}, {100.0f, 0.0f}};
        for (std::size_t i = 0; i < count; ++i) {
            fighters.push_back(
                spawner.Spawn(app::PlayerType::Second, path[0], 0.0f, nullptr, nullptr, path, 1).TheFighter);
        }
    }
    // The body of a destructor runs before any member is destroyed, so the container lets go of
    // its services while the clock, loop, store and assets they were given still exist.
    ~FighterStatsScene() { container.Dispose(); }

    StatsController& Stats() { return container.Resolve<StatsController>(); }

    // The order of these members matters: they are constructed top to bottom, loop and signals
    // take the clock, and assets takes loop and registry. The container stands below all it is
    // given, so it is also destroyed before them.
    FlatMetaController meta;
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::di::Container container;
    // Plain pointers handed out by the spawner, not owned here. The position in this vector is the
    // fighter number that DirectSpeedImpacts and SpeedColumn use.
    std::vector<Fighter*> fighters;
};

// Halves the speed: in the fold of DirectSpeedImpacts::Write an owner's speed of 2 gives (2 * 1 +
// 0) * 0.5 = 1.
const StatImpact SLOW{app::EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.5f};

// The first argument is the number of fighters, the second chooses when the cells are written (0
// at once, 1 in the step). Every iteration ends with all its impacts removed, so the load doesn't
// grow with the iteration count.
void BM_FighterImpactStep_ours(benchmark::State& state) {
    FighterStatsScene scene(static_cast<std::size_t>(state.range(0)));
    StatsController& stats = scene.Stats();
    const bool inStep = state.range(1) != 0;
    // Set before the first impact, so the whole run uses one mode.
    stats.SetRefreshInStep(inStep);
    std::vector<StatImpactHandle> handles(scene.fighters.size());
    double now = 0.0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < scene.fighters.size(); ++i) {
            handles[i] = stats.ApplyTargetImpact(*scene.fighters[i], SLOW);
        }
        // A step between applying and disposing lets the slowed speed reach the cells in the
        // in-step mode too; with a single step at the end, both changes would fall into the same
        // refresh.
        stats.Step(now);
        for (StatImpactHandle& handle : handles) {
            handle.Dispose();
        }
        stats.Step(now);
        // Both steps of an iteration see the same time; it moves on only between iterations.
        now += 0.02;
        // Makes the compiler treat memory as read here, so it can't drop the speed writes of one
        // iteration because the next overwrites them.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.fighters.front()->Data().SpeedStat->Value());
    // An item is one fighter's full round: with 256 fighters an iteration counts 256 items, though
    // it makes 512 changes (256 applied, 256 removed).
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FighterImpactStep_ours)
    ->Name("BM_FighterImpactStep/ours")
    ->ArgNames({"fighters", "in_step"})
    ->ArgsProduct({{256, 2000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// What one would write instead for the same work: per fighter a fixed array of at most four impacts
// on its speed and a handle {fighter, id}; applying or removing refolds the fighter's speed from its
// live impacts, sorted as the stats sort them, over the owner's speed, and one callback puts it into
// the fighter's Speed column: at once, or for each changed fighter at the step.
class DirectSpeedImpacts {
public:
    // Names an impact by its id, not by its place in the array, because Remove shifts the later
    // entries down.
    struct Handle {
        std::uint32_t Fighter = 0;
        std::uint32_t Id = 0;
    };
    using Sink = void (*)(void* context, std::uint32_t fighter, float speed);

    DirectSpeedImpacts(std::size_t fighters, float ownerSpeed, Sink sink, void* context, bool inStep)
        : _impacts(fighters), _ownerSpeed(ownerSpeed), _sink(sink), _context(context), _inStep(inStep) {
        // The Dirty flag lets a fighter into the list once per step at most, so this capacity is
        // enough and push_back doesn't allocate in the timed loop.
        _dirty.reserve(fighters);
    }

    // Appends in order of arrival; the sorting is left to Write. A fifth live impact on one
    // fighter ends the program instead of writing past the array.
    Handle Apply(std::uint32_t fighter, const StatImpact& impact) {
        Impacts& impacts = _impacts[fighter];
        if (impacts.Count == impacts.Entries.size()) {
            std::abort();
        }
        const std::uint32_t id = ++_nextId;
        impacts.Entries[impacts.Count++] = {{impact.OperationType, impact.Value}, id};
        Changed(fighter);
        return {fighter, id};
    }

    // Closes the gap and keeps the order of the rest: with ids 5, 6, 7, removing 6 moves 7 into
    // slot 1 and leaves Count at 2. An id that is no longer there changes nothing and causes no
    // write.
    void Remove(Handle handle) {
        Impacts& impacts = _impacts[handle.Fighter];
        for (std::uint8_t i = 0; i < impacts.Count; ++i) {
            if (impacts.Entries[i].Id == handle.Id) {
                std::copy(impacts.Entries.begin() + i + 1, impacts.Entries.begin() + impacts.Count,
                          impacts.Entries.begin() + i);
                --impacts.Count;
                Changed(handle.Fighter);
                return;
            }
        }
    }

    // Writes each fighter changed since the last step once, however many changes it had. When
    // changes are written at once the list stays empty and this does nothing.
    void Step() {
        for (std::uint32_t fighter : _dirty) {
            // Cleared with the list, or the fighter's next change would find the flag set and
            // never be listed again.
            _impacts[fighter].Dirty = false;
            Write(fighter);
        }
        _dirty.clear();
    }

private:
    struct Entry {
        ImpactKey Key;
        std::uint32_t Id = 0;
    };
    struct Impacts {
        std::array<Entry, 4> Entries{};
        std::uint8_t Count = 0;
        bool Dirty = false;
    };

    // Must run after the entries and Count are updated, since in the immediate mode Write folds
    // them right here.
    void Changed(std::uint32_t fighter) {
        if (!_inStep) {
            Write(fighter);
        } else if (!_impacts[fighter].Dirty) {
            _impacts[fighter].Dirty = true;
            _dirty.push_back(fighter);
        }
    }

    // Refolds from nothing instead of undoing the removed impact, so no rounding error builds up
    // over many rounds. The keys are insertion-sorted by operation, then value, because float sums
    // and products depend on their order: sums arriving as 3, 1, 2 are added as 1, 2, 3.
    void Write(std::uint32_t fighter) {
        const Impacts& impacts = _impacts[fighter];
        std::array<ImpactKey, 4> keys{};
        for (std::uint8_t i = 0; i < impacts.Count; ++i) {
            ImpactKey key = impacts.Entries[i].Key;
            std::uint8_t at = i;
            for (; at > 0 && (keys[at - 1].operationType > key.operationType ||
                              (keys[at - 1].operationType == key.operationType && keys[at - 1].value > key.value));
                 --at) {
                keys[at] = keys[at - 1];
            }
            keys[at] = key;
        }
        float sum = 0.0f;
        float multiplyBase = 1.0f;
        float multiplyCumulative = 1.0f;
        for (std::uint8_t i = 0; i < impacts.Count; ++i) {
            switch (keys[i].operationType) {
                case EOperationType::SUM:
                    sum += keys[i].value;
                    break;
                case EOperationType::MULTIPLY_BASE:
                    multiplyBase *= keys[i].value;
                    break;
                case EOperationType::MULTIPLY_CUMULATIVE:
                    multiplyCumulative *= keys[i].value;
                    break;
            }
        }
        // With no impacts the neutral values give back the owner's speed. Example: speed 2, base
        // factor 1.5, sum 1 and cumulative factor 0.5 give (2 * 1.5 + 1) * 0.5 = 2.
        _sink(_context, fighter, (_ownerSpeed * multiplyBase + sum) * multiplyCumulative);
    }

    std::vector<Impacts> _impacts;
    std::vector<std::uint32_t> _dirty;
    float _ownerSpeed = 0.0f;
    Sink _sink = nullptr;
    void* _context = nullptr;
    std::uint32_t _nextId = 0;
    bool _inStep = false;
};

// The reference's callback: the fighter's Speed column in the same store the fighters move in.
struct SpeedColumn {
    FighterStore* Store = nullptr;
    const std::vector<Fighter*>* Fighters = nullptr;

    static void Write(void* context, std::uint32_t fighter, float speed) {
        auto& column = *static_cast<SpeedColumn*>(context);
        // Goes from fighter number to fighter to its current row; the row is looked up at every
        // write, not remembered, as the number is only a place in the scene's vector.
        column.Store->Column<FighterColumn::Speed>()[(*column.Fighters)[fighter]->Row()] = speed;
    }
};

// Runs on the same scene as the measured version, but the impacts bypass StatsController, which is
// asked only once, before the loop, for the owner's speed.
void BM_FighterImpactStep_reference(benchmark::State& state) {
    FighterStatsScene scene(static_cast<std::size_t>(state.range(0)));
    SpeedColumn column{&scene.container.Resolve<FightersSpawner>().Store(), &scene.fighters};
    // Keeps the address of column, which therefore has to outlive it; being declared later,
    // impacts is destroyed first.
    DirectSpeedImpacts impacts(scene.fighters.size(),
                               scene.Stats().GetStat(app::PlayerType::Second, app::EUpgradeType::Speed),
                               &SpeedColumn::Write, &column, state.range(1) != 0);
    std::vector<DirectSpeedImpacts::Handle> handles(scene.fighters.size());
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < scene.fighters.size(); ++i) {
            handles[i] = impacts.Apply(i, SLOW);
        }
        impacts.Step();
        for (const DirectSpeedImpacts::Handle& handle : handles) {
            impacts.Remove(handle);
        }
        impacts.Step();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(column.Store->Column<FighterColumn::Speed>()[0]);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Same arguments as the other benchmark, so each of its four runs has a counterpart here.
BENCHMARK(BM_FighterImpactStep_reference)
    ->Name("BM_FighterImpactStep/reference")
    ->ArgNames({"fighters", "in_step"})
    ->ArgsProduct({{256, 2000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
