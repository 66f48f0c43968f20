// Under BOMBS, every interval a few random buildings get a bomb with a visible countdown; when it
// runs out each bomb wipes out its target's population and shield through the damage chain, and an
// owned target left empty turns neutral. No side ever loses its last building to a bomb. The loop
// runs from the battle's start to its stop or the level's unload and publishes its interval
// countdown on the modifier timer. Targets are drawn from the service's own xorshift32, seeded once
// from the platform's generator, so a run repeats for its seed. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle_rules/modifiers/PeriodicModifierLoop.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "platform/pool/PoolFwd.h"

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Gameplays {
class BattleClock;
class Building;
class BuildingOccupyService;
class GameplayStateController;
class ILevelController;
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {
class ShieldBuildingsService;
}

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;
class BattleModifierTimerService;
class BombsWarningView;
struct BombsBattleModifierConfig;

struct ActiveBombData {
    Building* Target = nullptr;
    // Null when no view could be made (no pool or no template), or once its scene went first.
    platform::Ref<BombsWarningView> WarningView;
    platform::SubscriptionId Subscription = 0;
};

class BombsModifierService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleModifierService&, BattleModifierTimerService&, GameplayStateController&,
                                        ILevelController&, BuildingOccupyService&, BattleClock&,
                                        BattleMechanics::ShieldBuildingsService*,
                                        Dravik::Vibrations::VibrationsController*, platform::ObjectPool*>;
    // shields, vibrations and pool may be null: no shield counts, no haptic, no warnings shown.
    BombsModifierService(BattleModifierService& modifiers, BattleModifierTimerService& timer,
                         GameplayStateController& gameplayState, ILevelController& levelController,
                         BuildingOccupyService& occupy, BattleClock& clock,
                         BattleMechanics::ShieldBuildingsService* shields,
                         Dravik::Vibrations::VibrationsController* vibrations, platform::ObjectPool* pool);
    ~BombsModifierService() override;
    BombsModifierService(const BombsModifierService&) = delete;
    BombsModifierService& operator=(const BombsModifierService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsRunning() const { return _loop.IsRunning(); }
    // The bombs of the current wave, in arming order.
    [[nodiscard]] std::span<const ActiveBombData> ActiveBombs() const { return _activeBombs; }
    // The generator's state: the next draw starts from it.
    [[nodiscard]] std::uint32_t RandomState() const { return _random; }
    // Reseeds the target draws (0 reads as 1, a state that never moves otherwise).
    void SetRandomState(std::uint32_t state) { _random = state != 0 ? state : 1u; }

    // The wave's targets from the buildings in stage order (at most BombsPerWave, distinct, never
    // a side's last building); targets is cleared first. Draws from the generator.
    void ChooseTargets(std::span<Building* const> buildings, std::vector<Building*>& targets);

private:
    void OnGameStarted();
    void StartLoop(Stage& stage);
    void StopLoop();
    platform::Task<void> RunLoop(std::span<Building* const> buildings, platform::CancellationToken token);
    void ArmBombs();
    void Explode();
    void DespawnActiveBombs();
    void Despawn(ActiveBombData& bomb);
    void OnImpactFinished(BombsWarningView& view);
    int NextInRange(int lo, int hi);

    BattleModifierService& _battleModifierService;
    BattleModifierTimerService& _battleModifierTimerService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    BuildingOccupyService& _buildingOccupyService;
    BattleClock& _clock;
    BattleMechanics::ShieldBuildingsService* _shieldBuildingsService = nullptr;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    platform::ObjectPool* _pool = nullptr;
    const BombsBattleModifierConfig* _config = nullptr;
    std::vector<ActiveBombData> _activeBombs;
    std::array<int, app::PlayerTypeExtensions::PLAYERS_COUNT> _ownerBuildingsCount{};
    PeriodicModifierLoop _loop;
    std::vector<Building*> _candidateBuildings;
    std::vector<Building*> _targets;
    std::uint32_t _random = 1;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
