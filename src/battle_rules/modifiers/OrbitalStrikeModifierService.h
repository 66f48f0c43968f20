// Under ORBITAL_STRIKE, every interval the most populated building (the first in stage order on a
// tie, never an empty one) is marked, and after a short warning it loses a share of its population
// and shield through the damage chain; it keeps its owner even when emptied. The loop runs from the
// battle's start to its stop or the level's unload and publishes its interval countdown on the
// modifier timer. Main thread only.
#pragma once

#include <optional>
#include <span>
#include <string>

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
class OrbitalStrikeWarningView;
struct OrbitalStrikeBattleModifierConfig;

class OrbitalStrikeModifierService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleModifierService&, BattleModifierTimerService&, GameplayStateController&,
                                        ILevelController&, BuildingOccupyService&, BattleClock&,
                                        BattleMechanics::ShieldBuildingsService*,
                                        Dravik::Vibrations::VibrationsController*, platform::ObjectPool*>;
    // shields, vibrations and pool may be null: no shield counts, no haptic, no marker shown.
    OrbitalStrikeModifierService(BattleModifierService& modifiers, BattleModifierTimerService& timer,
                                 GameplayStateController& gameplayState, ILevelController& levelController,
                                 BuildingOccupyService& occupy, BattleClock& clock,
                                 BattleMechanics::ShieldBuildingsService* shields,
                                 Dravik::Vibrations::VibrationsController* vibrations, platform::ObjectPool* pool);
    ~OrbitalStrikeModifierService() override;
    OrbitalStrikeModifierService(const OrbitalStrikeModifierService&) = delete;
    OrbitalStrikeModifierService& operator=(const OrbitalStrikeModifierService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsRunning() const { return _loop.IsRunning(); }
    // The live view, marking or playing its impact; null when none.
    [[nodiscard]] OrbitalStrikeWarningView* WarningView() const { return _warningView.Get(); }
    // The building marked for the coming strike; null between strikes.
    [[nodiscard]] Building* MarkedTarget() const { return _markedTarget; }

    // The building the next strike would choose: the highest population above 0 (neutral ones only
    // when allowed), the first in stage order on a tie; null when none is populated.
    [[nodiscard]] Building* ChooseTarget(std::span<Building* const> buildings) const;

private:
    void OnGameStarted();
    void StartLoop(Stage& stage);
    void StopLoop();
    platform::Task<void> RunLoop(std::span<Building* const> buildings, platform::CancellationToken token);
    void ShowWarning(Building& target);
    void Strike(Building& target);
    void DespawnView(OrbitalStrikeWarningView& view);
    void OnImpactFinished(OrbitalStrikeWarningView& view);

    BattleModifierService& _battleModifierService;
    BattleModifierTimerService& _battleModifierTimerService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    BuildingOccupyService& _buildingOccupyService;
    BattleClock& _clock;
    BattleMechanics::ShieldBuildingsService* _shieldBuildingsService = nullptr;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    platform::ObjectPool* _pool = nullptr;
    const OrbitalStrikeBattleModifierConfig* _config = nullptr;
    PeriodicModifierLoop _loop;
    // Weak: at shutdown the scene may free the view before this service goes.
    platform::Ref<OrbitalStrikeWarningView> _warningView;
    platform::SubscriptionId _warningSubscription = 0;
    Building* _markedTarget = nullptr;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
