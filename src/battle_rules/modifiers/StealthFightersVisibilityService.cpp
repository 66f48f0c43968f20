/*
 * Decides who can be seen in a stealth battle, by testing circles around fighters and buildings
 * against each other. Level events set the building span and empty the fighter lists, spawn and
 * despawn events keep those lists current between frames, and Tick replaces them from the store
 * before it judges anyone. Within a pass the order matters: lists and rows first, then the
 * revealing buildings, then the grid, then the tests, then the fades. Event handlers cannot rely
 * on the pass's rows, circles or grid, so they measure live fighters and buildings instead.
 */
#include "battle_rules/modifiers/StealthFightersVisibilityService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Lists for this many fighters before the battle's first frame.
constexpr std::size_t MinReservedFighters = 256;
// An enemy's test: whole batches of 64, run inline while waking helpers would cost more than the
// tenth of a microsecond a test takes in a crowd.
constexpr platform::WorkSize EnemyTestWork{64, 100.0};

// Compares squared lengths to avoid a square root, and a fighter exactly at the edge counts as
// within. Points (0, 0) and (3, 4) with reach 5 give 25 <= 25, so true.
bool IsWithin(glm::vec2 a, glm::vec2 b, float reach) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d) <= reach * reach;
}

// Overwrites the found entry with the last one, so removal shifts nothing but changes the order:
// taking B from A, B, C, D leaves A, D, C. The row lists then no longer match, until RebuildLists
// fills both again. A fighter that is not listed changes nothing.
void Forget(std::vector<Fighter*>& fighters, const Fighter* fighter) {
    const auto found = std::find(fighters.begin(), fighters.end(), fighter);
    if (found != fighters.end()) {
        *found = fighters.back();
        fighters.pop_back();
    }
}

}  // namespace

// The config is looked up once, here. When there is none, IsStealth stays false and the handlers
// and Tick leave visibility alone.
StealthFightersVisibilityService::StealthFightersVisibilityService(
    BattleModifierService& battleModifierService, ILevelController& levelController,
    GameplayStateController& gameplayStateController, FightersSpawner* fightersSpawner,
    BuildingsEventsBus& buildingsEventsBus)
    : _battleModifierService(battleModifierService),
      _levelController(levelController),
      _gameplayStateController(gameplayStateController),
      _fightersSpawner(fightersSpawner),
      _buildingsEventsBus(buildingsEventsBus),
      _config(battleModifierService.TryGetConfig<StealthBattleModifierConfig>()) {}

void StealthFightersVisibilityService::Initialize() {
    _subscriptions.Add(_levelController.LevelLoaded, [this](LevelInfo& level) {
        // Taken before ReserveForBattle, which sizes the building circles by this span's length.
        _currentBuildings = level.CurrentBuildings();
        _activeFighters.clear();
        _playerFighters.clear();
        _enemyFighters.clear();
        ReserveForBattle();
    });
    // The stage's building array goes with its level.
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, LevelInfo&) { _currentBuildings = {}; });
    if (_fightersSpawner) {
        _subscriptions.Add(_fightersSpawner->Spawned,
                           [this](const FighterSpawnInfo& info) { OnSpawned(info); });
        _subscriptions.Add(_fightersSpawner->Despawned,
                           [this](const FighterSpawnInfo& info) { OnDespawned(info); });
    }
    _subscriptions.Add(
        _buildingsEventsBus.BuildingOwnerChanged,
        [this](Building& building, app::PlayerType, app::PlayerType) { OnBuildingOwnerChanged(building); });
}

// The handlers capture this, so they must be dropped before the service goes away.
void StealthFightersVisibilityService::Dispose() {
    _subscriptions.Clear();
    _currentBuildings = {};
}

bool StealthFightersVisibilityService::IsStealth() const {
    return _config && _battleModifierService.CurrentModifierType() == EBattleModifierType::STEALTH;
}

// Hiding the player's own fighters overrides the config's fighter reveal flag: with both set, only
// buildings can reveal.
bool StealthFightersVisibilityService::IsFighterRevealEnabled() const {
    return _config && !_config->IsOwnFightersHidden && _config->IsFighterRevealEnabled;
}

bool StealthFightersVisibilityService::IsAnyRevealEnabled() const {
    return _config && (_config->IsBuildingRevealEnabled || IsFighterRevealEnabled());
}

void StealthFightersVisibilityService::Tick() {
    // With no reveal on, nothing could change from frame to frame, so fighters keep the hidden
    // state OnSpawned gave them. Past this check _config is not null, because IsStealth tests it.
    if (!_fightersSpawner || !IsStealth() || !IsAnyRevealEnabled() ||
        !(_gameplayStateController.IsGamePreStarted() || _gameplayStateController.IsGameStarted())) {
        return;
    }
    // The pass reads the fighters' rows of the spawner's store, which hold what each fighter reads.
    const FighterStore& store = _fightersSpawner->Store();
    // Must run first: the rows it collects index the columns read below, and the largest enemy
    // radius it finds is handed to the grid.
    RebuildLists(store);
    CollectRevealingBuildings();
    const auto positions = store.Column<FighterColumn::Position>();
    const auto radii = store.Column<FighterColumn::Radius>();
    if (_config->IsOwnFightersHidden) {
        for (std::size_t i = 0; i < _playerFighters.size(); ++i) {
            const std::uint32_t row = _playerRows[i];
            SetVisibility(*_playerFighters[i], IsNearRevealingBuilding(positions[row], radii[row]));
        }
    }
    // When this is false the grid is not rebuilt and may still hold an earlier pass's fighters, so
    // the enemy test checks the flag before it asks the grid.
    const bool isFighterRevealEnabled = IsFighterRevealEnabled() && !_playerFighters.empty();
    if (isFighterRevealEnabled) {
        _revealGrid.Build(positions, radii, _playerRows, _config->FighterRevealRadius, _largestEnemyRadius);
    }
    // The tests only read, so they run in batches; the fades are set afterwards, in list order.
    _isEnemyVisible.resize(_enemyFighters.size());
    platform::ParallelFor(
        _enemyFighters.size(), EnemyTestWork,
        [this, isFighterRevealEnabled, positions, radii](std::size_t begin, std::size_t end) {
            // Each index writes only its own byte, so batches do not collide. A vector<bool> would
            // pack neighbouring answers into shared storage and lose that.
            for (std::size_t i = begin; i < end; ++i) {
                const std::uint32_t row = _enemyRows[i];
                _isEnemyVisible[i] =
                    IsNearRevealingBuilding(positions[row], radii[row]) ||
                    (isFighterRevealEnabled && _revealGrid.AnyReveals(positions[row], radii[row]));
            }
        });
    for (std::size_t i = 0; i < _enemyFighters.size(); ++i) {
        SetVisibility(*_enemyFighters[i], _isEnemyVisible[i] != 0);
    }
}

// Filters the buildings once per pass, so the fighter tests don't repeat the owner and activity
// checks. With building reveal off the list stays empty and IsNearRevealingBuilding answers false
// for everyone.
void StealthFightersVisibilityService::CollectRevealingBuildings() {
    _revealingBuildings.clear();
    if (!_config->IsBuildingRevealEnabled) {
        return;
    }
    for (const Building* building : _currentBuildings) {
        if (building->Owner() == app::PlayerType::Player && building->IsActive()) {
            // The asking fighter's radius is added later. A reveal radius of 3 and a scale of 1
            // store a reach of 4, and a fighter of radius 0.5 is then seen up to 4.5 away.
            _revealingBuildings.push_back(
                {building->Position2D(), _config->BuildingRevealRadius + building->LossyScale()});
        }
    }
}

// Answers from the circles of the last CollectRevealingBuildings, so it belongs inside the pass.
// It only reads, which lets the batches call it at the same time.
bool StealthFightersVisibilityService::IsNearRevealingBuilding(glm::vec2 position, float radius) const {
    for (const RevealCircle& building : _revealingBuildings) {
        if (IsWithin(building.Position, position, building.Reach + radius)) {
            return true;
        }
    }
    return false;
}

// Reads the buildings themselves, because a spawn can come between passes when the collected
// circles may be out of date. The radii are summed in the same order as in the pass, so the two
// tests agree at the edge.
bool StealthFightersVisibilityService::IsNearPlayerBuilding(const Fighter& fighter) const {
    if (!_config->IsBuildingRevealEnabled) {
        return false;
    }
    const glm::vec2 position = fighter.Position2D();
    const float radius = fighter.Data().CollisionRadius;
    for (const Building* building : _currentBuildings) {
        if (building->Owner() == app::PlayerType::Player && building->IsActive() &&
            IsWithin(building->Position2D(), position,
                     _config->BuildingRevealRadius + building->LossyScale() + radius)) {
            return true;
        }
    }
    return false;
}

// Does not look at the battle's modifier; OnSpawned checks that before it calls. Buildings are
// tried first, as they can reveal even when fighter reveal is off.
bool StealthFightersVisibilityService::IsVisibleByAllPairs(const Fighter& fighter,
                                                           std::span<Fighter* const> playerFighters) const {
    if (!_config) {
        return false;
    }
    if (IsNearPlayerBuilding(fighter)) {
        return true;
    }
    if (!IsFighterRevealEnabled()) {
        return false;
    }
    const glm::vec2 position = fighter.Position2D();
    const float radius = fighter.Data().CollisionRadius;
    for (const Fighter* player : playerFighters) {
        if (IsWithin(player->Position2D(), position,
                     _config->FighterRevealRadius + player->Data().CollisionRadius + radius)) {
            return true;
        }
    }
    return false;
}

// Takes membership from the store, whatever the events did to the lists before. Each fighter and
// its row are pushed together, so index i means the same fighter in both lists: owners Player,
// other, Player give player rows 0, 2 and enemy row 1.
void StealthFightersVisibilityService::RebuildLists(const FighterStore& store) {
    _activeFighters.clear();
    _playerFighters.clear();
    _enemyFighters.clear();
    _playerRows.clear();
    _enemyRows.clear();
    const auto fighters = store.Column<FighterColumn::TheFighter>();
    const auto owners = store.Column<FighterColumn::Owner>();
    const auto radii = store.Column<FighterColumn::Radius>();
    _activeFighters.insert(_activeFighters.end(), fighters.begin(), fighters.end());
    _largestEnemyRadius = 0.0f;
    for (std::size_t row = 0; row < fighters.size(); ++row) {
        if (owners[row] == app::PlayerType::Player) {
            _playerFighters.push_back(fighters[row]);
            _playerRows.push_back(static_cast<std::uint32_t>(row));
        } else {
            _enemyFighters.push_back(fighters[row]);
            _enemyRows.push_back(static_cast<std::uint32_t>(row));
            _largestEnemyRadius = std::max(_largestEnemyRadius, std::abs(radii[row]));
        }
    }
}

// The fade length follows the state being entered. Reads _config unchecked, so callers must have
// passed IsStealth first.
void StealthFightersVisibilityService::SetVisibility(Fighter& fighter, bool isVisible) const {
    fighter.SetVisibleByModifier(
        isVisible, isVisible ? _config->FighterShowFadeDuration : _config->FighterHideFadeDuration);
}

void StealthFightersVisibilityService::OnSpawned(const FighterSpawnInfo& info) {
    if (!IsStealth() || !info.TheFighter) {
        return;
    }
    Fighter& fighter = *info.TheFighter;
    if (fighter.Owner() == app::PlayerType::Player) {
        _playerFighters.push_back(&fighter);
        // Starts hidden even beside a player building; the next pass reveals it if it is near one.
        if (_config->IsOwnFightersHidden) {
            SetVisibility(fighter, false);
            return;
        }
        // A new player fighter can only add sight. Enemies out of its reach are left as they are,
        // since something else may be revealing them.
        if (IsFighterRevealEnabled()) {
            const glm::vec2 position = fighter.Position2D();
            const float reach = _config->FighterRevealRadius + fighter.Data().CollisionRadius;
            for (Fighter* enemy : _enemyFighters) {
                if (IsWithin(enemy->Position2D(), position, reach + enemy->Data().CollisionRadius)) {
                    SetVisibility(*enemy, true);
                }
            }
        }
        return;
    }
    _enemyFighters.push_back(&fighter);
    SetVisibility(fighter, IsAnyRevealEnabled() && IsVisibleByAllPairs(fighter, _playerFighters));
}

// Has no stealth check, so a despawned fighter's pointer leaves its list whatever the current
// modifier is. The side comes from the event's own Owner, without touching the fighter.
void StealthFightersVisibilityService::OnDespawned(const FighterSpawnInfo& info) {
    Forget(info.Owner == app::PlayerType::Player ? _playerFighters : _enemyFighters, info.TheFighter);
}

// Acts only when the player gains the building, so enemies near it show at once. After a loss, the
// next pass works out who is still revealed.
void StealthFightersVisibilityService::OnBuildingOwnerChanged(Building& building) {
    if (!IsStealth() || !_config->IsBuildingRevealEnabled || building.Owner() != app::PlayerType::Player) {
        return;
    }
    for (Fighter* enemy : _enemyFighters) {
        if (IsWithin(building.Position2D(), enemy->Position2D(),
                     _config->BuildingRevealRadius + building.LossyScale() + enemy->Data().CollisionRadius)) {
            SetVisibility(*enemy, true);
        }
    }
}

void StealthFightersVisibilityService::ReserveForBattle() {
    // The larger of the floor and the pool: a pool of 100 reserves 256, a pool of 400 reserves
    // 400, and no spawner reserves 256.
    const std::size_t fighters =
        std::max(MinReservedFighters, _fightersSpawner ? _fightersSpawner->PoolSize() : std::size_t{0});
    _activeFighters.reserve(fighters);
    _playerFighters.reserve(fighters);
    _enemyFighters.reserve(fighters);
    _isEnemyVisible.reserve(fighters);
    _playerRows.reserve(fighters);
    _enemyRows.reserve(fighters);
    _revealingBuildings.reserve(_currentBuildings.size());
    _revealGrid.Reserve(fighters);
}

}  // namespace brevok::Gameplays::BattleModifiers
