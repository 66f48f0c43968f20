// Under stealth, enemy fighters are hidden except near the player's active buildings and the
// player's fighters (and, when the config says so, the player's own fighters are hidden too except
// near the player's buildings). Every frame of a running battle it decides each fighter's visibility
// again, from the fighters' rows in the spawner's store; spawns and captures only ever reveal in
// between. The player's fighters are looked up on a grid rebuilt every pass, which gives the answers
// of testing every pair; the enemies' tests run in batches on the worker pool and the fades are set
// after them, on the main thread. The lists and the grid are kept for the battle, so a frame
// allocates nothing once they have grown to the battle's fighters. Without the fighter spawner it
// does nothing. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>
#include <vector>

#include "battle/fighters/FighterStore.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/StealthRevealGrid.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class Fighter;
class FightersSpawner;
class GameplayStateController;
class ILevelController;
struct FighterSpawnInfo;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class StealthFightersVisibilityService final : public platform::di::IInitializable,
                                               public platform::di::ITickable,
                                               public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleModifierService&, ILevelController&, GameplayStateController&,
                                        FightersSpawner*, BuildingsEventsBus&>;
    StealthFightersVisibilityService(BattleModifierService& battleModifierService,
                                     ILevelController& levelController,
                                     GameplayStateController& gameplayStateController,
                                     FightersSpawner* fightersSpawner,
                                     BuildingsEventsBus& buildingsEventsBus);
    StealthFightersVisibilityService(const StealthFightersVisibilityService&) = delete;
    StealthFightersVisibilityService& operator=(const StealthFightersVisibilityService&) = delete;

    void Initialize() override;
    // The frame's pass, while a stealth battle is pre-started or running and some reveal is on.
    void Tick() override;
    void Dispose() override;

    // Own fighters are not hidden and the config reveals near player fighters.
    [[nodiscard]] bool IsFighterRevealEnabled() const;
    [[nodiscard]] bool IsAnyRevealEnabled() const;
    // The enemy test: near one of the player's active buildings, else (when fighter reveal is on)
    // near one of playerFighters. Brute force over every pair; the frame's pass gives the same answers.
    [[nodiscard]] bool IsVisibleByAllPairs(const Fighter& fighter,
                                           std::span<Fighter* const> playerFighters) const;

    [[nodiscard]] std::span<Fighter* const> PlayerFighters() const { return _playerFighters; }
    [[nodiscard]] std::span<Fighter* const> EnemyFighters() const { return _enemyFighters; }

private:
    [[nodiscard]] bool IsStealth() const;
    [[nodiscard]] bool IsNearPlayerBuilding(const Fighter& fighter) const;
    [[nodiscard]] bool IsNearRevealingBuilding(glm::vec2 position, float radius) const;
    void RebuildLists(const FighterStore& store);
    void CollectRevealingBuildings();
    void SetVisibility(Fighter& fighter, bool isVisible) const;
    void OnSpawned(const FighterSpawnInfo& info);
    void OnDespawned(const FighterSpawnInfo& info);
    void OnBuildingOwnerChanged(Building& building);
    void ReserveForBattle();

    BattleModifierService& _battleModifierService;
    ILevelController& _levelController;
    GameplayStateController& _gameplayStateController;
    FightersSpawner* _fightersSpawner = nullptr;
    BuildingsEventsBus& _buildingsEventsBus;
    const StealthBattleModifierConfig* _config = nullptr;
    std::vector<Fighter*> _activeFighters;
    std::vector<Fighter*> _playerFighters;
    std::vector<Fighter*> _enemyFighters;
    std::span<Building* const> _currentBuildings;
    // A player's active building of the pass: where it stands and its reveal radius plus its scale.
    struct RevealCircle {
        glm::vec2 Position;
        float Reach = 0.0f;
    };
    // The store rows of _playerFighters and _enemyFighters in the pass, in the same order.
    std::vector<std::uint32_t> _playerRows;
    std::vector<std::uint32_t> _enemyRows;
    std::vector<RevealCircle> _revealingBuildings;
    // The pass's answer for each of _enemyFighters.
    std::vector<std::uint8_t> _isEnemyVisible;
    StealthRevealGrid _revealGrid;
    // The largest radius among the pass's enemy fighters.
    float _largestEnemyRadius = 0.0f;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
