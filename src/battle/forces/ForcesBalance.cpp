/*
 * Keeps a running strength for each side and reports when sides appear, vanish or die. Spawn,
 * despawn and amount events adjust the free counts as they happen, while Step, once the game has
 * started, adds the building populations to them and compares who was alive before and after. The
 * tracked fighters sit in a packed list, and a second table maps a fighter's pool index to its
 * place there, so a change of place must update both. Loading a level clears the old state and
 * does a first count at once.
 */
#include "battle/forces/ForcesBalance.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/core/FloatTruncation.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/state/GameplayStateController.h"

namespace brevok::Gameplays {

using app::PlayerType;
using app::PlayerTypeExtensions;

namespace {
constexpr std::size_t Index(PlayerType type) {
    return static_cast<std::size_t>(type);
}
// Room for the fighters of a busy battle before a level says how many, so counting them does not
// allocate.
constexpr std::size_t ReservedFighters = 1024;
// Caps only the room reserved up front; the lists can still grow beyond it.
constexpr std::size_t MaxReservedFighters = 4096;
constexpr std::size_t ReservedBuildings = 128;
}  // namespace

ForcesBalance::ForcesBalance(GameplayStateController& state, GameplayConfigProvider& config,
                             IFightersSpawner* spawner, ILevelController* levelController)
    : _gameplayStateController(state),
      _config(config),
      _fightersSpawner(spawner),
      _levelController(levelController) {
    _buildings.reserve(ReservedBuildings);
    _fighters.reserve(ReservedFighters);
    _trackedAt.reserve(ReservedFighters);
}

void ForcesBalance::Initialize() {
    if (_fightersSpawner) {
        _subscriptions.Add(_fightersSpawner->Spawned,
                           [this](const FighterSpawnInfo& info) { OnFighterSpawned(info); });
        _subscriptions.Add(_fightersSpawner->Despawned,
                           [this](const FighterSpawnInfo& info) { OnFighterDespawned(info); });
    }
    if (_levelController) {
        _subscriptions.Add(_levelController->LevelLoaded, [this](LevelInfo& level) { OnLevelLoaded(level); });
    }
}

void ForcesBalance::Dispose() {
    _subscriptions.Clear();
    UntrackAll();
}

void ForcesBalance::Step() {
    if (!_gameplayStateController.IsGameStarted()) {
        return;
    }
    // The result of the last count must be saved before FillFullAmount overwrites it. A side with
    // 3 units and no building that falls to 0 is alive here and not afterwards, so PlayerDied
    // follows, after the PlayerDisappeared raised inside the count.
    for (PlayerType side : PlayerTypeExtensions::ALL_PLAYERS) {
        _alivePlayers[Index(side)] = IsPlayerAlive(side);
    }
    FillFullAmount();
    for (PlayerType side : PlayerTypeExtensions::ALL_PLAYERS) {
        if (_alivePlayers[Index(side)] && !IsPlayerAlive(side)) {
            PlayerDied.Invoke(side);
        }
    }
}

void ForcesBalance::OnLevelLoaded(LevelInfo& level) {
    // In the order they appeared.
    while (_playerAppearedCount > 0) {
        const PlayerType side = _playerAppearedSet[0];
        // RemovePresent shifts the rest down, so place 0 holds the next side each time.
        RemovePresent(side);
        PlayerDisappeared.Invoke(side);
    }
    UntrackAll();
    // Room for the level's fighters, so tracking them allocates nothing.
    const std::size_t fighters = std::min(level.PoolCapacity().Units, MaxReservedFighters);
    _fighters.reserve(fighters);
    _trackedAt.reserve(fighters);
    _freeCounts.fill(0.0f);
    _fullAmount.fill(0.0f);
    _isAnyBuilding.fill(true);
    const auto buildings = level.CurrentBuildings();
    _buildings.assign(buildings.begin(), buildings.end());
    FillFullAmount();
}

void ForcesBalance::OnFighterSpawned(const FighterSpawnInfo& info) {
    if (!info.TheFighter) {
        // A record with no fighter cannot be tracked, so it counts as one; its despawn takes the
        // same one off.
        _freeCounts[Index(info.Owner)] += 1.0f;
        return;
    }
    Track(*info.TheFighter, info.Owner);
}

void ForcesBalance::OnFighterDespawned(const FighterSpawnInfo& info) {
    if (!info.TheFighter) {
        _freeCounts[Index(info.Owner)] -= 1.0f;
        return;
    }
    Untrack(*info.TheFighter);
}

std::size_t ForcesBalance::FindTracked(const Fighter& fighter) const {
    const int slot = fighter.PoolIndex();
    if (slot >= 0) {
        const auto at = static_cast<std::size_t>(slot);
        // A stored 0 means no entry and n means place n - 1, so 3 leads to _fighters[2]. The
        // address check turns away a fighter of another pool with the same index.
        if (at < _trackedAt.size() && _trackedAt[at] != 0 && _fighters[_trackedAt[at] - 1].fighter == &fighter) {
            return _trackedAt[at] - 1;
        }
        return NotTracked;
    }
    // A fighter outside a spawner's pool has no slot to index by.
    for (std::size_t i = 0; i < _fighters.size(); ++i) {
        if (_fighters[i].fighter == &fighter) {
            return i;
        }
    }
    return NotTracked;
}

void ForcesBalance::SetTrackedAt(const Fighter& fighter, std::size_t position) {
    const int slot = fighter.PoolIndex();
    if (slot < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(slot);
    if (at >= _trackedAt.size()) {
        _trackedAt.resize(std::max(at + 1, _trackedAt.size() * 2), 0);
    }
    _trackedAt[at] = static_cast<std::uint32_t>(position + 1);
}

void ForcesBalance::Track(Fighter& fighter, PlayerType owner) {
    // A fighter announced twice would otherwise count twice and leave its first subscriptions
    // behind.
    Untrack(fighter);
    const bool stacking = _config.IsVisualStackingEnabled();
    TrackedFighter tracked{&fighter, owner, stacking ? static_cast<float>(fighter.Amount()) : 1.0f, 0, 0};
    if (stacking) {
        tracked.amountChanged = fighter.AmountChanged.Subscribe([this](Fighter& changed, int amount, int) {
            // Looked up on each change because Untrack moves entries; a place captured at
            // subscription could belong to another fighter by now.
            const std::size_t at = FindTracked(changed);
            if (at == NotTracked) {
                return;
            }
            TrackedFighter& entry = _fighters[at];
            // Only the difference is added: counted 10 and a new amount of 7 change the side's
            // total by -3.
            _freeCounts[Index(entry.owner)] += static_cast<float>(amount) - entry.counted;
            entry.counted = static_cast<float>(amount);
        });
    }
    // A fighter that leaves play without a despawn (destroyed with its pool) stops counting too.
    tracked.cleared = fighter.Cleared.Subscribe([this, &fighter](IImpactable&) { Untrack(fighter); });
    _freeCounts[Index(owner)] += tracked.counted;
    SetTrackedAt(fighter, _fighters.size());
    _fighters.push_back(tracked);
}

void ForcesBalance::Untrack(Fighter& fighter) {
    const std::size_t at = FindTracked(fighter);
    if (at == NotTracked) {
        return;
    }
    TrackedFighter& entry = _fighters[at];
    // Takes off what was counted, not the present amount, so the side's total gives back just what
    // this entry put in.
    _freeCounts[Index(entry.owner)] -= entry.counted;
    fighter.AmountChanged.Unsubscribe(entry.amountChanged);
    fighter.Cleared.Unsubscribe(entry.cleared);
    if (fighter.PoolIndex() >= 0) {
        _trackedAt[static_cast<std::size_t>(fighter.PoolIndex())] = 0;
    }
    // The last entry fills the gap.
    if (at + 1 != _fighters.size()) {
        // This overwrites entry, so its subscriptions had to be released above. Removing place 1
        // of 4 brings place 3 there, and the moved fighter's table value becomes 2.
        entry = _fighters.back();
        SetTrackedAt(*entry.fighter, at);
    }
    _fighters.pop_back();
}

void ForcesBalance::UntrackAll() {
    while (!_fighters.empty()) {
        Untrack(*_fighters.back().fighter);
    }
}

void ForcesBalance::FillFullAmount() {
    for (PlayerType side : PlayerTypeExtensions::ALL_PLAYERS) {
        // Starts from the free fighters; buildings are added on top, so 12 free units and
        // populations of 20 and 5 give 37.
        _fullAmount[Index(side)] = _freeCounts[Index(side)];
        _isAnyBuilding[Index(side)] = false;
    }
    for (const Building* building : _buildings) {
        _fullAmount[Index(building->Owner())] += static_cast<float>(building->CurrentPopulation());
        _isAnyBuilding[Index(building->Owner())] = true;
    }
    int count = 0;
    auto updatePresence = [&](PlayerType side) {
        const bool alive = IsPlayerAlive(side);
        if (alive && !IsPresent(side)) {
            AddPresent(side);
            PlayerAppeared.Invoke(side);
        } else if (!alive && IsPresent(side)) {
            RemovePresent(side);
            PlayerDisappeared.Invoke(side);
        }
        count += alive ? 1 : 0;
    };
    for (PlayerType side : PlayerTypeExtensions::ALL_PLAYERS) {
        if (side != PlayerType::Neutral) {
            updatePresence(side);
        }
    }
    // Neutral goes last, so its events follow those of the other sides.
    updatePresence(PlayerType::Neutral);
    if (count != _playersCount) {
        _playersCount = count;
        PlayerCountChanged.Invoke(count);
    }
}

bool ForcesBalance::IsPlayerAlive(PlayerType type) const {
    // A side holding one building with population 0 is still alive.
    return _fullAmount[Index(type)] > 0.0f || _isAnyBuilding[Index(type)];
}

bool ForcesBalance::IsAnyBotAlive() const {
    return std::any_of(PlayerTypeExtensions::BOTS.begin(), PlayerTypeExtensions::BOTS.end(),
                       [this](PlayerType bot) { return IsPlayerAlive(bot); });
}

float ForcesBalance::GetPlayerFullAmount(PlayerType type) const {
    return _fullAmount[Index(type)];
}

float ForcesBalance::GetPlayerFreeAmount(PlayerType type) const {
    return _freeCounts[Index(type)];
}

int ForcesBalance::GetPlayerZones(PlayerType type) const {
    // Reads the owners at the call, so a capture since the last count already shows.
    return static_cast<int>(std::count_if(_buildings.begin(), _buildings.end(),
                                          [type](const Building* b) { return b->Owner() == type; }));
}

std::pair<PlayerType, int> ForcesBalance::GetPlayerWithMaximumFighters() const {
    std::pair<PlayerType, int> best{PlayerType::Neutral, 0};
    for (PlayerType side : PlayerTypeExtensions::ALL_PLAYERS) {
        if (!IsPlayerAlive(side)) {
            continue;
        }
        const int amount = TruncateToInt(_fullAmount[Index(side)]);
        // Strictly greater, so on a tie the earlier side in ALL_PLAYERS wins. If no living side
        // has a whole unit, the result stays Neutral with 0.
        if (amount > best.second) {
            best = {side, amount};
        }
    }
    return best;
}

bool ForcesBalance::IsPresent(PlayerType type) const {
    return std::find(_playerAppearedSet.begin(), _playerAppearedSet.begin() + _playerAppearedCount, type) !=
           _playerAppearedSet.begin() + _playerAppearedCount;
}

void ForcesBalance::AddPresent(PlayerType type) {
    // No check for duplicates or room here: the caller asks IsPresent first, which limits the list
    // to one entry per side.
    _playerAppearedSet[_playerAppearedCount++] = type;
}

void ForcesBalance::RemovePresent(PlayerType type) {
    auto end = _playerAppearedSet.begin() + _playerAppearedCount;
    auto it = std::find(_playerAppearedSet.begin(), end, type);
    if (it != end) {
        // Shifts the later sides down by one, which keeps the order of appearance.
        std::move(it + 1, end, it);
        --_playerAppearedCount;
    }
}

}  // namespace brevok::Gameplays
