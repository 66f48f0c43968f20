/*
 * Runs one coroutine per battle that waits out the interval, picks a target, shows the warning,
 * waits again and strikes. Game and level events start and stop it, and stopping cancels the token
 * that both waits take. One warning view serves a whole strike: it is spawned for the warning,
 * reused for the impact and returned to the pool when the impact ends or the loop stops. The
 * damage does not depend on the view, so strikes also work without a pool.
 */
#include "battle_rules/modifiers/OrbitalStrikeModifierService.h"

#include <fmt/format.h>

#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/OrbitalStrikeWarningView.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Gameplays::BattleModifiers {

OrbitalStrikeModifierService::OrbitalStrikeModifierService(
    BattleModifierService& modifiers, BattleModifierTimerService& timer, GameplayStateController& gameplayState,
    ILevelController& levelController, BuildingOccupyService& occupy, BattleClock& clock,
    BattleMechanics::ShieldBuildingsService* shields, Dravik::Vibrations::VibrationsController* vibrations,
    platform::ObjectPool* pool)
    : _battleModifierService(modifiers),
      _battleModifierTimerService(timer),
      _gameplayStateController(gameplayState),
      _levelController(levelController),
      _buildingOccupyService(occupy),
      _clock(clock),
      _shieldBuildingsService(shields),
      _vibrationsController(vibrations),
      _pool(pool),
      _config(modifiers.TryGetConfig<OrbitalStrikeBattleModifierConfig>()) {}

OrbitalStrikeModifierService::~OrbitalStrikeModifierService() = default;

void OrbitalStrikeModifierService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { StopLoop(); });
    _subscriptions.Add(_levelController.LevelUnloaded, [this](const std::string&, LevelInfo&) { StopLoop(); });
}

void OrbitalStrikeModifierService::Dispose() {
    _subscriptions.Clear();
    StopLoop();
}

void OrbitalStrikeModifierService::OnGameStarted() {
    LevelInfo* level = _levelController.CurrentLevel();
    // Any unmet condition also stops a loop left from an earlier battle.
    if (_config == nullptr ||
        _battleModifierService.CurrentModifierType() != EBattleModifierType::ORBITAL_STRIKE || level == nullptr ||
        level->CurrentStage() == nullptr) {
        StopLoop();
        return;
    }
    StartLoop(*level->CurrentStage());
}

void OrbitalStrikeModifierService::StartLoop(Stage& stage) {
    // Ends the previous loop first, so two loops never strike side by side.
    StopLoop();
    // The loop keeps a view of this stage's buildings and does not own them, so they must stay in
    // place until it is stopped. Nobody awaits the task; it ends through its token.
    RunLoop(stage.Buildings(), _loop.Begin()).Forget();
}

void OrbitalStrikeModifierService::StopLoop() {
    _loop.Stop(_battleModifierTimerService, EBattleModifierType::ORBITAL_STRIKE);
    _markedTarget = nullptr;
    // Also false when the scene has already freed the view, because the reference is weak.
    if (_warningView != nullptr) {
        OrbitalStrikeWarningView& view = *_warningView;
        _warningView = nullptr;
        DespawnView(view);
    }
    if (_pool != nullptr && _config != nullptr && _pool->HasKey(_config->WarningTemplate)) {
        _pool->Clear();
    }
}

platform::Task<void> OrbitalStrikeModifierService::RunLoop(std::span<Building* const> buildings,
                                                           platform::CancellationToken token) {
    try {
        while (true) {
            // The countdown starts again only after the strike, so the period is the sum of both
            // delays: with 10 s and 2 s, strikes fall at 12, 24 and 36 s.
            co_await _battleModifierTimerService.RunCountdownAsync(EBattleModifierType::ORBITAL_STRIKE,
                                                                  _config->DelayBeforeTargetSeconds, token);
            // Chosen after the interval, from the populations of that moment. The choice then
            // stands: a target that changes owner or shrinks during the warning is still struck.
            Building* target = ChooseTarget(buildings);
            if (target == nullptr) {
                // Nobody to strike: a whole new interval begins, with no warning shown.
                continue;
            }
            _markedTarget = target;
            ShowWarning(*target);
            co_await _clock.Delay(_config->DelayBeforeStrikeSeconds, token);
            // Cleared before the damage, so code that runs because of the hit finds no marked
            // target.
            _markedTarget = nullptr;
            Strike(*target);
        }
    } catch (const platform::OperationCanceledError&) {
        // Cancellation is the normal way out of the endless loop; StopLoop does the cleaning up.
        co_return;
    }
}

Building* OrbitalStrikeModifierService::ChooseTarget(std::span<Building* const> buildings) const {
    // Without a config neutral buildings count, since this public method may be called when the
    // service has none. With neutrals barred, a neutral 40 and owned 12, 30 and 30 give the first
    // 30.
    const bool neutrals = _config == nullptr || _config->CanTargetNeutrals;
    Building* best = nullptr;
    int bestPopulation = 0;
    for (Building* building : buildings) {
        if (building->Owner() == app::PlayerType::Neutral && !neutrals) {
            continue;
        }
        // Strictly more: the first of equal buildings stays, and an empty one never wins.
        if (building->CurrentPopulation() > bestPopulation) {
            best = building;
            bestPopulation = building->CurrentPopulation();
        }
    }
    return best;
}

void OrbitalStrikeModifierService::ShowWarning(Building& target) {
    // A view still playing the last impact is taken over instead of spawning a second one.
    if (_warningView == nullptr && _pool != nullptr) {
        _warningView = _pool->Spawn<OrbitalStrikeWarningView>(_config->WarningTemplate, target.Position2D());
        if (_warningView != nullptr) {
            // Subscribed once per spawn and undone in DespawnView; otherwise a pooled view would
            // come back with its old handler and report twice.
            _warningSubscription = _warningView->ImpactFinished.Subscribe(
                [this](OrbitalStrikeWarningView& view) { OnImpactFinished(view); });
            // Stays hidden until Attach has placed and scaled it; PlayWarning then activates it.
            _warningView->GetGameObject().SetActive(false);
        }
    }
    if (_warningView != nullptr) {
        _warningView->Attach(target);
        _warningView->PlayWarning(_config->DelayBeforeStrikeSeconds);
    }
}

void OrbitalStrikeModifierService::Strike(Building& target) {
    if (_warningView != nullptr) {
        _warningView->StopWarning();
    }
    const float shield =
        _shieldBuildingsService != nullptr ? _shieldBuildingsService->GetTotalShieldAmount(target) : 0.0f;
    // DamagePercent is used as a plain factor, with no division by 100: at 0.5, a shield of 10 and
    // a population of 30 give 20 damage.
    const float damage = _config->DamagePercent * (shield + static_cast<float>(target.CurrentPopulation()));
    // The neutral side stands as the attacker, and the returned amount is only logged.
    const float applied = _buildingOccupyService.ApplyDamageWithoutCapture(target, app::PlayerType::Neutral, damage);
    platform::Log::Info("OrbitalStrikeModifierService", "Strike",
                        fmt::format("{}: damage {:g} (removed {:g})", target.Settings().Name, damage, applied));
    if (_vibrationsController != nullptr) {
        _vibrationsController->Vibrate(static_cast<Dravik::Vibrations::EVibrationId>(_config->AttackVibrationId));
    }
    // Tested again because the hit may have led to StopLoop, which gives the view back. Attach is
    // repeated in case the building moved or changed scale during the warning.
    if (_warningView != nullptr) {
        _warningView->Attach(target);
        _warningView->PlayImpact();
    }
}

void OrbitalStrikeModifierService::OnImpactFinished(OrbitalStrikeWarningView& view) {
    // Only the current view clears the reference; another view reporting its end is just
    // despawned.
    if (&view == _warningView.Get()) {
        _warningView = nullptr;
    }
    DespawnView(view);
}

void OrbitalStrikeModifierService::DespawnView(OrbitalStrikeWarningView& view) {
    view.ImpactFinished.Unsubscribe(_warningSubscription);
    _warningSubscription = 0;
    // Leaves the view blank for its next spawn; the clearing stop also drops a finish that was
    // still pending.
    view.StopWarning();
    view.StopParticles(true);
    if (_pool != nullptr) {
        _pool->Despawn(view.GetGameObject());
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
