#include "battle_rules/modifiers/StealthFightersVisibilityService.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Lists and circles for this many fighters before the battle's first frame.
constexpr std::size_t MinReservedFighters = 256;

bool IsWithin(glm::vec2 a, glm::vec2 b, float reach) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d) <= reach * reach;
}

void Forget(std::vector<Fighter*>& fighters, const Fighter* fighter) {
    const auto found = std::find(fighters.begin(), fighters.end(), fighter);
    if (found != fighters.end()) {
        *found = fighters.back();
        fighters.pop_back();
    }
}

// A reveal circle's cells: about the width of a circle of the default reach.
platform::PhysicsWorldSettings GridSettings(const StealthBattleModifierConfig* config) {
    const float reach = config ? config->FighterRevealRadius + 0.5f : 3.5f;
    return {std::max(2.0f * reach, 1.0f)};
}

}  // namespace

StealthFightersVisibilityService::StealthFightersVisibilityService(
    BattleModifierService& battleModifierService, ILevelController& levelController,
    GameplayStateController& gameplayStateController, FightersSpawner* fightersSpawner,
    BuildingsEventsBus& buildingsEventsBus)
    : _battleModifierService(battleModifierService),
      _levelController(levelController),
      _gameplayStateController(gameplayStateController),
      _fightersSpawner(fightersSpawner),
      _buildingsEventsBus(buildingsEventsBus),
      _config(battleModifierService.TryGetConfig<StealthBattleModifierConfig>()),
      _revealGrid(GridSettings(_config)) {}

void StealthFightersVisibilityService::Initialize() {
    _subscriptions.Add(_levelController.LevelLoaded, [this](LevelInfo& level) {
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

void StealthFightersVisibilityService::Dispose() {
    _subscriptions.Clear();
    _currentBuildings = {};
}

bool StealthFightersVisibilityService::IsStealth() const {
    return _config && _battleModifierService.CurrentModifierType() == EBattleModifierType::STEALTH;
}

bool StealthFightersVisibilityService::IsFighterRevealEnabled() const {
    return _config && !_config->IsOwnFightersHidden && _config->IsFighterRevealEnabled;
}

bool StealthFightersVisibilityService::IsAnyRevealEnabled() const {
    return _config && (_config->IsBuildingRevealEnabled || IsFighterRevealEnabled());
}

void StealthFightersVisibilityService::Tick() {
    if (!_fightersSpawner || !IsStealth() || !IsAnyRevealEnabled() ||
        !(_gameplayStateController.IsGamePreStarted() || _gameplayStateController.IsGameStarted())) {
        return;
    }
    RebuildLists();
    if (_config->IsOwnFightersHidden) {
        for (Fighter* fighter : _playerFighters) {
            SetVisibility(*fighter, IsNearPlayerBuilding(*fighter));
        }
    }
    const bool isFighterRevealEnabled = IsFighterRevealEnabled() && !_playerFighters.empty();
    if (isFighterRevealEnabled) {
        PlacePlayerFighters();
    }
    for (Fighter* fighter : _enemyFighters) {
        SetVisibility(*fighter, IsNearPlayerBuilding(*fighter) ||
                                    (isFighterRevealEnabled && IsNearPlayerFighterOnGrid(*fighter)));
    }
}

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

void StealthFightersVisibilityService::PlacePlayerFighters() {
    // A circle of radius 1 scaled by the reach is exactly the reach wide, so a query of the enemy's
    // own radius overlaps it exactly when the pair's squared distance is within (reach + radius)^2.
    const std::size_t count = _playerFighters.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Fighter& fighter = *_playerFighters[i];
        const float reach = _config->FighterRevealRadius + fighter.Data().CollisionRadius;
        const platform::Pose2D pose{fighter.Position2D(), 0.0f, {reach, reach}};
        if (i == _revealCircles.size()) {
            platform::ColliderSettings settings;
            settings.pose = pose;
            _revealCircles.push_back(_revealGrid.AddCircle(1.0f, {0.0f, 0.0f}, settings));
        } else {
            _revealGrid.SetPose(_revealCircles[i], pose);
            if (i >= _enabledCircles) {
                _revealGrid.SetEnabled(_revealCircles[i], true);
            }
        }
    }
    for (std::size_t i = count; i < _enabledCircles; ++i) {
        _revealGrid.SetEnabled(_revealCircles[i], false);
    }
    _enabledCircles = count;
}

bool StealthFightersVisibilityService::IsNearPlayerFighterOnGrid(const Fighter& fighter) const {
    const platform::Collider2D* hit[1] = {};
    return _revealGrid.OverlapCircle(fighter.Position2D(), fighter.Data().CollisionRadius,
                                     platform::AllLayers, hit) > 0;
}

void StealthFightersVisibilityService::RebuildLists() {
    _activeFighters.clear();
    _playerFighters.clear();
    _enemyFighters.clear();
    _fightersSpawner->GetActiveFighters(_activeFighters);
    for (Fighter* fighter : _activeFighters) {
        (fighter->Owner() == app::PlayerType::Player ? _playerFighters : _enemyFighters).push_back(fighter);
    }
}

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
        if (_config->IsOwnFightersHidden) {
            SetVisibility(fighter, false);
            return;
        }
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

void StealthFightersVisibilityService::OnDespawned(const FighterSpawnInfo& info) {
    Forget(info.Owner == app::PlayerType::Player ? _playerFighters : _enemyFighters, info.TheFighter);
}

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
    const std::size_t fighters =
        std::max(MinReservedFighters, _fightersSpawner ? _fightersSpawner->PoolSize() : std::size_t{0});
    _activeFighters.reserve(fighters);
    _playerFighters.reserve(fighters);
    _enemyFighters.reserve(fighters);
    _revealCircles.reserve(fighters);
    _revealGrid.Reserve(fighters);
}

}  // namespace brevok::Gameplays::BattleModifiers
