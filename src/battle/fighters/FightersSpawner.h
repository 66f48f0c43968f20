// Creates and removes every fighter of the battle. Fighter objects and their spawn records come
// from pools; the live fighters are the rows of the fighter store, in spawn order, which removals
// keep (a removed row is emptied and squeezed out before the order is next read). A fighter that
// dies is removed at once; a destroyed level removes every fighter. A loaded level fills the pools
// with as many fighters as its buildings hold units at their limits (up to MaxPrewarmedFighters),
// so a battle within that takes every fighter, record and row without allocating; the out-of-play
// fighters keep their state in one shared home table, a row each. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/IFightersSpawner.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleStepEvents;
class Building;
class Fighter;
class ILevelController;
class StatsController;

// The template fighters are made from.
struct FighterTemplate {
    float CollisionRadius = 0.2f;
};

class FightersSpawner final : public IFightersSpawner,
                              public platform::di::IInitializable,
                              public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IFightersSpawner>;
    using Inject =
        platform::di::Inject<FighterTemplate, StatsController&, ILevelController*, BattleStepEvents*>;
    // Without step events the fighters' looks and bursts are not recorded.
    FightersSpawner(FighterTemplate fighterTemplate, StatsController& stats,
                    ILevelController* levelController, BattleStepEvents* stepEvents);
    ~FightersSpawner() override;
    FightersSpawner(const FightersSpawner&) = delete;
    FightersSpawner& operator=(const FightersSpawner&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Puts a fighter in play at position (heading in degrees) on path (at least one point), scaled
    // to the target's size. The record's Step, Amount, GroupNum and WaveId are the caller's to fill.
    FighterSpawnInfo& Spawn(app::PlayerType owner, glm::vec2 position, float rotationZ, Building* source,
                            Building* target, std::span<const glm::vec2> path, int amount);
    void DespawnFighter(Fighter& fighter);
    void DespawnFighters(app::PlayerType owner);
    void DespawnAllFighters();

    [[nodiscard]] int ActiveFightersCount() const { return _activeCount; }
    // Appends the live fighters in spawn order.
    void GetActiveFighters(std::vector<Fighter*>& fighters);
    // The record of a live fighter; null for one not in play.
    [[nodiscard]] FighterSpawnInfo* FindSpawnInfo(const Fighter& fighter) const;
    // The live rows, in spawn order, with no empty row.
    [[nodiscard]] FighterStore& Store();
    // Room for this many fighters without allocating.
    void Reserve(std::size_t fighters);
    // Reserves room and makes pooled fighters and records until the pools hold this many; raises
    // PoolReserved with the pool's size. Taking them keeps the order of a pool that grows as it goes.
    void Prewarm(std::size_t fighters);
    // Pooled fighter objects, in play or not.
    [[nodiscard]] std::size_t PoolSize() const { return _fighters.size(); }

    static constexpr std::size_t MaxPrewarmedFighters = 4096;

    // The pool was filled to this many fighters: a presentation keyed by pool slot sizes itself.
    platform::Event<std::size_t> PoolReserved;

private:
    struct Slot {
        FighterSpawnInfo* Info = nullptr;
        platform::SubscriptionId DiedSubscription = 0;
    };

    Fighter& NewFighter();
    Fighter& TakeFighter();
    FighterSpawnInfo& TakeInfo();
    void Remove(Fighter& fighter);
    void Compact();
    template <std::size_t Column>
    void MoveRow(std::size_t from, std::size_t to) {
        const auto column = _store.Column<Column>();
        column[to] = column[from];
    }

    FighterTemplate _fighterTemplate;
    StatsController& _statsController;
    ILevelController* _levelController = nullptr;
    BattleStepEvents* _stepEvents = nullptr;
    // The pooled fighters' home rows (by pool index); before the fighters, which go first.
    FighterStore _homes;
    std::vector<std::unique_ptr<Fighter>> _fighters;
    std::vector<Slot> _slots;
    std::vector<Fighter*> _freeFighters;
    std::vector<std::unique_ptr<FighterSpawnInfo>> _infos;
    std::vector<FighterSpawnInfo*> _freeInfos;
    FighterStore _store;
    int _activeCount = 0;
    bool _hasEmptyRows = false;
    platform::SubscriptionId _levelDestroyedSubscription = 0;
    platform::SubscriptionId _levelLoadedSubscription = 0;
};

}  // namespace brevok::Gameplays
