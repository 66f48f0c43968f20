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
// Room for the fighters of a busy battle, so counting them does not allocate.
constexpr std::size_t ReservedFighters = 1024;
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
        RemovePresent(side);
        PlayerDisappeared.Invoke(side);
    }
    UntrackAll();
    _freeCounts.fill(0.0f);
    _fullAmount.fill(0.0f);
    _isAnyBuilding.fill(true);
    const auto buildings = level.CurrentBuildings();
    _buildings.assign(buildings.begin(), buildings.end());
    FillFullAmount();
}

void ForcesBalance::OnFighterSpawned(const FighterSpawnInfo& info) {
    if (!info.TheFighter) {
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

void ForcesBalance::Track(Fighter& fighter, PlayerType owner) {
    Untrack(fighter);
    const bool stacking = _config.IsVisualStackingEnabled();
    TrackedFighter tracked{&fighter, owner, stacking ? static_cast<float>(fighter.Amount()) : 1.0f, 0, 0};
    if (stacking) {
        tracked.amountChanged = fighter.AmountChanged.Subscribe([this](Fighter& changed, int amount, int) {
            for (TrackedFighter& entry : _fighters) {
                if (entry.fighter == &changed) {
                    _freeCounts[Index(entry.owner)] += static_cast<float>(amount) - entry.counted;
                    entry.counted = static_cast<float>(amount);
                    return;
                }
            }
        });
    }
    // A fighter that leaves play without a despawn (destroyed with its pool) stops counting too.
    tracked.cleared = fighter.Cleared.Subscribe([this, &fighter](IImpactable&) { Untrack(fighter); });
    _freeCounts[Index(owner)] += tracked.counted;
    _fighters.push_back(tracked);
}

void ForcesBalance::Untrack(Fighter& fighter) {
    for (std::size_t i = 0; i < _fighters.size(); ++i) {
        TrackedFighter& entry = _fighters[i];
        if (entry.fighter != &fighter) {
            continue;
        }
        _freeCounts[Index(entry.owner)] -= entry.counted;
        fighter.AmountChanged.Unsubscribe(entry.amountChanged);
        fighter.Cleared.Unsubscribe(entry.cleared);
        entry = _fighters.back();
        _fighters.pop_back();
        return;
    }
}

void ForcesBalance::UntrackAll() {
    while (!_fighters.empty()) {
        Untrack(*_fighters.back().fighter);
    }
}

void ForcesBalance::FillFullAmount() {
    for (PlayerType side : PlayerTypeExtensions::ALL_PLAYERS) {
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
    updatePresence(PlayerType::Neutral);
    if (count != _playersCount) {
        _playersCount = count;
        PlayerCountChanged.Invoke(count);
    }
}

bool ForcesBalance::IsPlayerAlive(PlayerType type) const {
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
    _playerAppearedSet[_playerAppearedCount++] = type;
}

void ForcesBalance::RemovePresent(PlayerType type) {
    auto end = _playerAppearedSet.begin() + _playerAppearedCount;
    auto it = std::find(_playerAppearedSet.begin(), end, type);
    if (it != end) {
        std::move(it + 1, end, it);
        --_playerAppearedCount;
    }
}

}  // namespace brevok::Gameplays
