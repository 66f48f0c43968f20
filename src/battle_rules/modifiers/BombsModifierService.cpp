/*
 * Runs the bomb waves of a BOMBS battle as one coroutine that waits out the spawn interval, picks
 * targets, arms them, waits for the fuse and explodes them. Game start launches the loop; game
 * stop, level unload and Dispose all end it through StopLoop. _targets carries a wave from
 * ChooseTargets to ArmBombs, while _activeBombs holds the armed bombs and their views until the
 * impact ends, the next wave comes or the loop stops. The damage is done here; the pooled warning
 * views are presentation, so a bomb without a view still hits.
 */
#include "battle_rules/modifiers/BombsModifierService.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/random/XorShift32Step.h"
#include "app/types/PlayerTypeExtensions.h"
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
#include "battle_rules/modifiers/BombsWarningView.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Gameplays::BattleModifiers {

// _config is null when the modifiers hold no bombs config. OnGameStarted then refuses to start the
// loop, which is why RunLoop, ArmBombs and Explode use it unchecked.
BombsModifierService::BombsModifierService(BattleModifierService& modifiers, BattleModifierTimerService& timer,
                                           GameplayStateController& gameplayState,
                                           ILevelController& levelController, BuildingOccupyService& occupy,
                                           BattleClock& clock, BattleMechanics::ShieldBuildingsService* shields,
                                           Dravik::Vibrations::VibrationsController* vibrations,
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
      _config(modifiers.TryGetConfig<BombsBattleModifierConfig>()) {
    _activeBombs.reserve(16);
    // The platform's generator follows --seed, so the bombs' draws repeat for it.
    _random = static_cast<std::uint32_t>(platform::Random::ForThisThread().Range(1, 2147483647));
    // One step is spent here, so the first target draw comes from the generator's second step and
    // not from the seed itself.
    app::XorShift32Step(_random);
}

BombsModifierService::~BombsModifierService() = default;

void BombsModifierService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { StopLoop(); });
    _subscriptions.Add(_levelController.LevelUnloaded, [this](const std::string&, LevelInfo&) { StopLoop(); });
}

// Subscriptions go first, so a late GameStarted cannot start a new loop after the stop.
void BombsModifierService::Dispose() {
    _subscriptions.Clear();
    StopLoop();
}

void BombsModifierService::OnGameStarted() {
    LevelInfo* level = _levelController.CurrentLevel();
    // A battle that does not qualify also stops whatever loop an earlier start left running.
    if (_config == nullptr || _battleModifierService.CurrentModifierType() != EBattleModifierType::BOMBS ||
        level == nullptr || level->CurrentStage() == nullptr) {
        StopLoop();
        return;
    }
    StartLoop(*level->CurrentStage());
}

// Stopping first keeps a repeated start from running two loops over the same lists. The span is a
// view, not a copy: the stage's building list has to stay in place while the loop runs, and the
// unload subscription ends the loop when the level goes.
void BombsModifierService::StartLoop(Stage& stage) {
    StopLoop();
    const std::span<Building* const> buildings = stage.Buildings();
    _candidateBuildings.clear();
    _candidateBuildings.reserve(buildings.size());
    _targets.clear();
    _targets.reserve(buildings.size());
    RunLoop(buildings, _loop.Begin()).Forget();
}

void BombsModifierService::StopLoop() {
    _loop.Stop(_battleModifierTimerService, EBattleModifierType::BOMBS);
    // Bombs are unsubscribed and handed back before the pool is cleared below.
    DespawnActiveBombs();
    if (_pool != nullptr && _config != nullptr && _pool->HasKey(_config->WarningTemplate)) {
        _pool->Clear();
    }
}

// A full cycle lasts the interval plus the fuse: with an interval of 10 s and a fuse of 3 s, bombs
// appear at 10, explode at 13 and the next ones appear at 23. Both waits take the token, so a stop
// can end the loop in either phase.
platform::Task<void> BombsModifierService::RunLoop(std::span<Building* const> buildings,
                                                   platform::CancellationToken token) {
    try {
        while (true) {
            co_await _battleModifierTimerService.RunCountdownAsync(EBattleModifierType::BOMBS,
                                                                  _config->SpawnIntervalSeconds, token);
            // An impact longer than the interval may still be playing; its view is taken back so
            // the new wave starts from an empty list.
            DespawnActiveBombs();
            ChooseTargets(buildings, _targets);
            // With nothing to hit, the next attempt comes after another whole interval.
            if (_targets.empty()) {
                continue;
            }
            ArmBombs();
            co_await _clock.Delay(_config->ExplosionDelaySeconds, token);
            Explode();
        }
    } catch (const platform::OperationCanceledError&) {
        // Cancellation is the normal way out. Nobody awaits this detached task, so it ends quietly
        // here.
        co_return;
    }
}

// Works in two passes: count buildings per owner, then collect the candidates and draw from them.
// It guards against a null config itself because it is public and can be called without a running
// loop; no config gives no targets.
void BombsModifierService::ChooseTargets(std::span<Building* const> buildings, std::vector<Building*>& targets) {
    targets.clear();
    _ownerBuildingsCount.fill(0);
    for (const Building* building : buildings) {
        ++_ownerBuildingsCount[static_cast<std::size_t>(building->Owner())];
    }
    _candidateBuildings.clear();
    const bool neutrals = _config == nullptr || _config->CanTargetNeutrals;
    for (Building* building : buildings) {
        const app::PlayerType owner = building->Owner();
        // An owner with a single building offers no candidate. Neutral is counted like a side:
        // with three buildings of one player and one neutral, the three are candidates and the
        // neutral is not.
        if (_ownerBuildingsCount[static_cast<std::size_t>(owner)] < 2) {
            continue;
        }
        if (owner == app::PlayerType::Neutral && !neutrals) {
            continue;
        }
        _candidateBuildings.push_back(building);
    }
    const int k = static_cast<int>(_candidateBuildings.size());
    const int n = std::min(_config != nullptr ? _config->BombsPerWave : 0, k);
    // A partial Fisher-Yates shuffle: slot j takes a random entry from j to k - 1, so a drawn
    // building cannot come up again. With k = 5 and n = 2, the first draw covers indices 0 to 4
    // and the second 1 to 4.
    for (int j = 0; j < n; ++j) {
        const int r = NextInRange(j, k);
        std::swap(_candidateBuildings[static_cast<std::size_t>(j)], _candidateBuildings[static_cast<std::size_t>(r)]);
        targets.push_back(_candidateBuildings[static_cast<std::size_t>(j)]);
    }
}

// Returns a value from lo up to hi - 1 by scaling a 32-bit draw instead of taking a remainder.
// With lo = 1, hi = 5 and s = 2^31, (2^31 * 4) >> 32 is 2, so the result is 3. The product needs
// 64 bits, and hi must be above lo.
int BombsModifierService::NextInRange(int lo, int hi) {
    const std::uint64_t s = app::XorShift32Step(_random);
    return lo + static_cast<int>((s * static_cast<std::uint64_t>(hi - lo)) >> 32);
}

void BombsModifierService::ArmBombs() {
    std::string names;
    for (Building* target : _targets) {
        ActiveBombData bomb{target, nullptr, 0};
        if (_pool != nullptr) {
            bomb.WarningView = _pool->Spawn<BombsWarningView>(_config->WarningTemplate, target->Position2D());
        }
        if (bomb.WarningView != nullptr) {
            bomb.WarningView->Attach(*target);
            // The view counts down the same duration that RunLoop waits before Explode.
            bomb.WarningView->PlayWarning(_config->ExplosionDelaySeconds);
            bomb.Subscription =
                bomb.WarningView->ImpactFinished.Subscribe([this](BombsWarningView& view) { OnImpactFinished(view); });
        }
        // Stored even without a view, since Explode finds its targets through this list.
        _activeBombs.push_back(bomb);
        names += (names.empty() ? "" : ", ") + target->Settings().Name;
    }
    platform::Log::Info("BombsModifierService", "ArmBombs", "armed " + names);
}

void BombsModifierService::Explode() {
    // Impacts may end at once (no particles): walk a copy of the targets, not the live list.
    _targets.clear();
    // PlayImpact raises no ImpactFinished itself, the view does so from its Update, so the list
    // keeps its size during this walk.
    for (const ActiveBombData& bomb : _activeBombs) {
        _targets.push_back(bomb.Target);
        if (bomb.WarningView != nullptr) {
            bomb.WarningView->PlayImpact();
        }
    }
    for (Building* target : _targets) {
        // Read before the hit, so the log names the side that was bombed even if the building
        // turns neutral below.
        const app::PlayerType owner = target->Owner();
        const float shield =
            _shieldBuildingsService != nullptr ? _shieldBuildingsService->GetTotalShieldAmount(*target) : 0.0f;
        // Shield 5 and population 20 make 25 damage, enough for both together.
        const float damage = shield + static_cast<float>(target->CurrentPopulation());
        float applied = 0.0f;
        if (damage > 0.0f) {
            applied = _buildingOccupyService.ApplyDamageWithoutCapture(*target, app::PlayerType::Neutral, damage);
        }
        bool neutralised = false;
        // Tested apart from the damage: an owned building that was already empty and unshielded
        // takes no hit but still turns neutral.
        if (target->Owner() != app::PlayerType::Neutral && target->CurrentPopulation() <= 0) {
            target->ChangeOwnerByOccupy(app::PlayerType::Neutral);
            neutralised = true;
        }
        platform::Log::Info("BombsModifierService", "Explode",
                            fmt::format("{} ({}): damage {:g} (removed {:g}){}", target->Settings().Name,
                                        app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(owner)],
                                        damage, applied, neutralised ? ", turned neutral" : ""));
    }
    // One vibration for the whole wave, however many bombs it had.
    if (!_targets.empty() && _vibrationsController != nullptr) {
        _vibrationsController->Vibrate(static_cast<Dravik::Vibrations::EVibrationId>(_config->AttackVibrationId));
    }
}

void BombsModifierService::OnImpactFinished(BombsWarningView& view) {
    const auto found = std::find_if(_activeBombs.begin(), _activeBombs.end(),
                                    [&view](const ActiveBombData& bomb) { return bomb.WarningView.Get() == &view; });
    if (found == _activeBombs.end()) {
        return;
    }
    // Copied out because erase invalidates the iterator, and Despawn still needs the view and its
    // subscription id.
    ActiveBombData bomb = *found;
    _activeBombs.erase(found);
    Despawn(bomb);
}

void BombsModifierService::DespawnActiveBombs() {
    for (ActiveBombData& bomb : _activeBombs) {
        Despawn(bomb);
    }
    _activeBombs.clear();
}

void BombsModifierService::Despawn(ActiveBombData& bomb) {
    // At shutdown the scene may have freed the view before this service goes.
    if (bomb.WarningView.Get() == nullptr) {
        return;
    }
    // The view goes back to the pool and may serve another bomb; a subscription left on it would
    // call this service twice for one impact.
    bomb.WarningView->ImpactFinished.Unsubscribe(bomb.Subscription);
    bomb.WarningView->StopAll();
    if (_pool != nullptr) {
        _pool->Despawn(bomb.WarningView->GetGameObject());
    }
    // Makes a second Despawn of the same entry do nothing.
    bomb.WarningView = nullptr;
}

}  // namespace brevok::Gameplays::BattleModifiers
