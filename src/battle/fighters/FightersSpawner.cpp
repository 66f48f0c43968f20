/*
 * Hands out pooled fighters and keeps the live ones as rows of a store. Spawn takes a fighter and
 * a record from the free lists, sets the fighter up, gives it a row and announces it; a death, a
 * despawn call or a destroyed level all end in Remove, which empties the row, announces the loss
 * and returns both objects. Emptied rows stay until Store is next called, where Compact closes the
 * gaps. The fighter's pool index ties it to its slot, which holds its current record and death
 * subscription.
 */
#include "battle/fighters/FightersSpawner.h"

#include <algorithm>

#include "app/types/EUpgradeType.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "battle/fighters/Fighter.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stats/StatsController.h"
#include "battle/data/BattleStepEvents.h"

namespace brevok::Gameplays {

FightersSpawner::FightersSpawner(FighterTemplate fighterTemplate, StatsController& stats,
                                 ILevelController* levelController, BattleStepEvents* stepEvents)
    : _fighterTemplate(fighterTemplate),
      _statsController(stats),
      _levelController(levelController),
      _stepEvents(stepEvents) {
    Reserve(256);
}

FightersSpawner::~FightersSpawner() {
    // Fighters outlive the store as members; they must not read it once it is gone.
    for (Fighter* fighter : _store.Column<FighterColumn::TheFighter>()) {
        if (fighter) {
            fighter->DetachFromRow();
        }
    }
}

void FightersSpawner::Initialize() {
    if (_levelController) {
        _levelDestroyedSubscription =
            _levelController->LevelDestroyed.Subscribe([this] { DespawnAllFighters(); });
        _levelLoadedSubscription = _levelController->LevelLoaded.Subscribe([this](LevelInfo& level) {
            Prewarm(std::min(level.PoolCapacity().Units, MaxPrewarmedFighters));
        });
    }
}

void FightersSpawner::Dispose() {
    if (_levelController) {
        _levelController->LevelDestroyed.Unsubscribe(_levelDestroyedSubscription);
        _levelController->LevelLoaded.Unsubscribe(_levelLoadedSubscription);
    }
    // The controller is let go first; the fighters still in play then leave through Remove, so
    // Despawned is raised for them.
    DespawnAllFighters();
}

void FightersSpawner::Reserve(std::size_t fighters) {
    _store.Reserve(fighters);
    _homes.Reserve(fighters);
    _slots.reserve(fighters);
    _fighters.reserve(fighters);
    _freeFighters.reserve(fighters);
    _infos.reserve(fighters);
    _freeInfos.reserve(fighters);
}

// Tops the pools up to the given size; a pool already that large is left as it is.
void FightersSpawner::Prewarm(std::size_t fighters) {
    Reserve(fighters);
    const std::size_t made = _fighters.size();
    while (_fighters.size() < fighters) {
        NewFighter();
    }
    // The lowest new slot goes last, so the free ones are taken first and the new ones in slot order,
    // as a pool that grows on demand hands them out.
    _freeFighters.insert(_freeFighters.begin(), fighters > made ? fighters - made : 0, nullptr);
    // With 2 fighters made and 5 wanted, three empty places open at the front: index 2 goes to
    // place 2, index 4 to place 0. Taking from the back then yields the old free ones, then 2, 3,
    // 4.
    for (std::size_t index = made; index < _fighters.size(); ++index) {
        _freeFighters[_fighters.size() - 1 - index] = _fighters[index].get();
    }
    const std::size_t infos = _infos.size();
    while (_infos.size() < fighters) {
        _infos.emplace_back(std::make_unique<FighterSpawnInfo>());
    }
    _freeInfos.insert(_freeInfos.begin(), fighters > infos ? fighters - infos : 0, nullptr);
    for (std::size_t index = infos; index < _infos.size(); ++index) {
        _freeInfos[_infos.size() - 1 - index] = _infos[index].get();
    }
    // The real pool size is sent, which exceeds the request when the pool was already larger.
    PoolReserved.Invoke(_fighters.size());
}

FighterSpawnInfo& FightersSpawner::Spawn(app::PlayerType owner, glm::vec2 position, float rotationZ,
                                         Building* source, Building* target, std::span<const glm::vec2> path,
                                         int amount) {
    Fighter& fighter = TakeFighter();
    fighter.OnTakenFromPool();
    fighter.SetPositionAndRotation(position, rotationZ);
    fighter.SetScale(target ? target->LossyScale() : 1.0f);
    fighter.Initialize(owner, amount, target, path, nullptr);
    fighter.SetStats(&_statsController.GetCachedStat(fighter, app::EUpgradeType::Speed));
    fighter.Activate();

    FighterSpawnInfo& info = TakeInfo();
    info.TheFighter = &fighter;
    info.Owner = owner;
    info.Spawner = source;
    info.Target = target;

    Slot& slot = _slots[static_cast<std::size_t>(fighter.PoolIndex())];
    // The slot stays with the fighter through all its lives, so an old subscription is dropped
    // before a new one is stored; one death must call Remove once.
    fighter.Died.Unsubscribe(slot.DiedSubscription);
    slot.DiedSubscription = fighter.Died.Subscribe([this](Fighter& died, app::PlayerType) { Remove(died); });
    slot.Info = &info;
    // The row is pushed with a null fighter and blank values; AttachToRow then receives its index.
    const std::size_t row = _store.PushBack(nullptr, owner, {}, 0.0f, {}, 0.0f, 0.0f, 0, 0, 0,
                                            app::PlayerType::Neutral, 0, {}, 0.0f);
    fighter.AttachToRow(_store, row);
    ++_activeCount;

    if (owner == app::PlayerType::Player && _stepEvents) {
        RecordFighterBurst(*_stepEvents, fighter, static_cast<int>(EFighterFXEffect::FLY));
    }
    // Raised last, with the record, row and count in place. Listeners see Step, Amount, GroupNum
    // and WaveId at zero, since the caller fills them after the return.
    Spawned.Invoke(info);
    return info;
}

void FightersSpawner::DespawnFighter(Fighter& fighter) {
    Remove(fighter);
}

void FightersSpawner::DespawnFighters(app::PlayerType owner) {
    // Rows are only emptied while this runs, so indices stay valid.
    for (std::size_t row = 0; row < _store.Size(); ++row) {
        Fighter* fighter = _store.Column<FighterColumn::TheFighter>()[row];
        if (fighter && fighter->Owner() == owner) {
            Remove(*fighter);
        }
    }
}

void FightersSpawner::DespawnAllFighters() {
    for (std::size_t row = 0; row < _store.Size(); ++row) {
        if (Fighter* fighter = _store.Column<FighterColumn::TheFighter>()[row]) {
            Remove(*fighter);
        }
    }
    _store.Clear();
    _hasEmptyRows = false;
}

void FightersSpawner::GetActiveFighters(std::vector<Fighter*>& fighters) {
    const FighterStore& store = Store();
    const auto column = store.Column<FighterColumn::TheFighter>();
    fighters.insert(fighters.end(), column.begin(), column.end());
}

FighterSpawnInfo* FightersSpawner::FindSpawnInfo(const Fighter& fighter) const {
    const int index = fighter.PoolIndex();
    // Pool indices can repeat between spawners, so the address must match as well. A pooled
    // fighter out of play yields null because Remove cleared its Info.
    if (index < 0 || static_cast<std::size_t>(index) >= _slots.size() ||
        _fighters[static_cast<std::size_t>(index)].get() != &fighter) {
        return nullptr;
    }
    return _slots[static_cast<std::size_t>(index)].Info;
}

FighterStore& FightersSpawner::Store() {
    Compact();
    return _store;
}

Fighter& FightersSpawner::TakeFighter() {
    if (!_freeFighters.empty()) {
        Fighter* fighter = _freeFighters.back();
        _freeFighters.pop_back();
        return *fighter;
    }
    return NewFighter();
}

Fighter& FightersSpawner::NewFighter() {
    // The home row comes first because the constructor needs its index. One home row, one fighter
    // and one slot are added per call, so all three share the same index: the third fighter has 2
    // in each.
    const std::size_t home = _homes.PushBack(nullptr, app::PlayerType::Neutral, {}, 0.0f, {}, 0.0f, 0.0f, 0, 0, 0,
                                             app::PlayerType::Neutral, 0, {}, 0.0f);
    Fighter& fighter = *_fighters.emplace_back(
        std::make_unique<Fighter>(_fighterTemplate.CollisionRadius, _stepEvents, _homes, home));
    fighter.SetPoolIndex(static_cast<int>(_fighters.size() - 1));
    _slots.emplace_back();
    return fighter;
}

FighterSpawnInfo& FightersSpawner::TakeInfo() {
    if (!_freeInfos.empty()) {
        FighterSpawnInfo* info = _freeInfos.back();
        _freeInfos.pop_back();
        return *info;
    }
    return *_infos.emplace_back(std::make_unique<FighterSpawnInfo>());
}

void FightersSpawner::Remove(Fighter& fighter) {
    Slot& slot = _slots[static_cast<std::size_t>(fighter.PoolIndex())];
    // A second call for the same life stops here, for example a despawn from a Despawned listener,
    // as Info is cleared before the event.
    if (!slot.Info) {
        return;
    }
    FighterSpawnInfo* info = slot.Info;
    slot.Info = nullptr;
    // Detached first: whatever the listeners below do to the store, the fighter keeps its state.
    _store.Column<FighterColumn::TheFighter>()[fighter.Row()] = nullptr;
    fighter.DetachFromRow();
    _hasEmptyRows = true;
    --_activeCount;
    fighter.Died.Unsubscribe(slot.DiedSubscription);
    slot.DiedSubscription = 0;

    // The record and fighter join the free lists only after this call, so a Spawn made by a
    // listener cannot take over the pair still being announced.
    Despawned.Invoke(*info);

    *info = FighterSpawnInfo{};
    _freeInfos.push_back(info);
    fighter.OnReturnedToPool();
    _freeFighters.push_back(&fighter);
}

void FightersSpawner::Compact() {
    if (!_hasEmptyRows) {
        return;
    }
    // Stable: live rows slide down over the empty ones, so spawn order stays.
    std::size_t kept = 0;
    const std::size_t size = _store.Size();
    const auto fighters = _store.Column<FighterColumn::TheFighter>();
    for (std::size_t row = 0; row < size; ++row) {
        Fighter* fighter = fighters[row];
        if (!fighter) {
            continue;
        }
        // Rows A, empty, B, empty, C become A, B, C: B moves from 2 to 1, C from 4 to 2. As kept
        // never passes row, no unread row is overwritten. The fighter is told its new row, since
        // Remove uses it to find the place to empty.
        if (kept != row) {
            fighters[kept] = fighter;
            MoveRow<FighterColumn::Owner>(row, kept);
            MoveRow<FighterColumn::Position>(row, kept);
            MoveRow<FighterColumn::Rotation>(row, kept);
            MoveRow<FighterColumn::Destination>(row, kept);
            MoveRow<FighterColumn::Speed>(row, kept);
            MoveRow<FighterColumn::Radius>(row, kept);
            MoveRow<FighterColumn::Amount>(row, kept);
            fighter->MoveToRow(kept);
        }
        ++kept;
    }
    _store.Resize(kept);
    _hasEmptyRows = false;
}

}  // namespace brevok::Gameplays
