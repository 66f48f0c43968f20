// Each side's forces: the population of its buildings plus its fighters in flight, and whether it is
// still in the battle. From these it raises when a side appears, disappears and dies, and how many
// sides are present. Totals are recomputed every frame while a battle runs (and once at level load).
//
// A fighter in flight counts the amount it carries when visual stacking is on (1 per fighter
// otherwise), read from the fighter when it is counted and followed through its amount changes
// (damage in flight; the spawn record's amount is only set after Spawned), so once every fighter has
// landed or died a side's total is its buildings' population alone. A fighter of a spawner's pool
// is found by its pool slot, so a despawn or an amount change costs the same at any number in
// flight. The per-frame work allocates nothing. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;
class Fighter;
struct FighterSpawnInfo;
class GameplayConfigProvider;
class GameplayStateController;
class IFightersSpawner;
class ILevelController;
class LevelInfo;

class ForcesBalance final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<GameplayStateController&, GameplayConfigProvider&, IFightersSpawner*,
                                        ILevelController*>;
    ForcesBalance(GameplayStateController& state, GameplayConfigProvider& config, IFightersSpawner* spawner,
                  ILevelController* levelController);
    ForcesBalance(const ForcesBalance&) = delete;
    ForcesBalance& operator=(const ForcesBalance&) = delete;

    void Initialize() override;
    void Dispose() override;
    // While the battle has started: recomputes the totals and raises PlayerDied for sides that stopped
    // living (the battle step's forces phase).
    void Step();

    // Forgets the last battle (every present side disappears) and counts the level's current stage.
    void OnLevelLoaded(LevelInfo& level);
    void OnFighterSpawned(const FighterSpawnInfo& info);
    void OnFighterDespawned(const FighterSpawnInfo& info);

    // The side has forces above 0 or still owns a building.
    [[nodiscard]] bool IsPlayerAlive(app::PlayerType type) const;
    [[nodiscard]] bool IsAnyBotAlive() const;
    // Population plus fighters in flight; 0 for a side never counted.
    [[nodiscard]] float GetPlayerFullAmount(app::PlayerType type) const;
    // Fighters in flight (units with stacking on).
    [[nodiscard]] float GetPlayerFreeAmount(app::PlayerType type) const;
    // Buildings of the stage the side owns.
    [[nodiscard]] int GetPlayerZones(app::PlayerType type) const;
    // The alive side with the most forces (truncated), the earlier on a tie; (Neutral, 0) when none has any.
    [[nodiscard]] std::pair<app::PlayerType, int> GetPlayerWithMaximumFighters() const;
    // The present sides, in the order they appeared.
    [[nodiscard]] std::span<const app::PlayerType> ActivePlayers() const {
        return {_playerAppearedSet.data(), _playerAppearedCount};
    }

    platform::Event<int> PlayerCountChanged;
    platform::Event<app::PlayerType> PlayerAppeared;
    platform::Event<app::PlayerType> PlayerDisappeared;
    platform::Event<app::PlayerType> PlayerDied;

private:
    static constexpr std::size_t Sides = app::PlayerTypeExtensions::PLAYERS_COUNT;

    struct TrackedFighter {
        Fighter* fighter = nullptr;
        app::PlayerType owner = app::PlayerType::Neutral;
        float counted = 0.0f;
        platform::SubscriptionId amountChanged = 0;
        platform::SubscriptionId cleared = 0;
    };

    void FillFullAmount();
    void Track(Fighter& fighter, app::PlayerType owner);
    void Untrack(Fighter& fighter);
    static constexpr std::size_t NotTracked = static_cast<std::size_t>(-1);
    // The fighter's entry in _fighters, or NotTracked.
    [[nodiscard]] std::size_t FindTracked(const Fighter& fighter) const;
    void SetTrackedAt(const Fighter& fighter, std::size_t position);
    void UntrackAll();
    [[nodiscard]] bool IsPresent(app::PlayerType type) const;
    void AddPresent(app::PlayerType type);
    void RemovePresent(app::PlayerType type);

    GameplayStateController& _gameplayStateController;
    GameplayConfigProvider& _config;
    IFightersSpawner* _fightersSpawner = nullptr;
    ILevelController* _levelController = nullptr;
    std::array<float, Sides> _freeCounts{};
    std::array<float, Sides> _fullAmount{};
    std::array<bool, Sides> _isAnyBuilding{};
    std::array<bool, Sides> _alivePlayers{};
    std::array<app::PlayerType, Sides> _playerAppearedSet{};
    std::size_t _playerAppearedCount = 0;
    std::vector<Building*> _buildings;
    std::vector<TrackedFighter> _fighters;
    // By pool slot: 1 + the fighter's entry in _fighters, or 0.
    std::vector<std::uint32_t> _trackedAt;
    int _playersCount = 0;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays
