/*
 * Brings each player's limit stat to one configured number for the length of a battle, then takes
 * the change back. The constructor reads the config once, Initialize hooks the battle and level
 * events, and the handle array ties the rest together: OnGamePreStarted fills it and RemoveImpacts
 * disposes it on every way out. The clamp of the buildings is a one-off removal of population that
 * no handle records, so ending the battle does not return those units.
 */
#include "battle_rules/modifiers/OvercrowdedLimitImpactService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

const OvercrowdedBattleModifierConfig& RequireConfig(const BattleModifierService& service) {
    const auto* config = service.TryGetConfig<OvercrowdedBattleModifierConfig>();
    if (config == nullptr) {
        throw std::logic_error("OvercrowdedLimitImpactService->Ctor: overcrowded config is missing");
    }
    return *config;
}

}  // namespace

OvercrowdedLimitImpactService::OvercrowdedLimitImpactService(
    const BattleModifierService& battleModifierService, GameplayStateController& gameplayStateController,
    ILevelController& levelController, StatsController& statsController)
    : _battleModifierService(battleModifierService),
      _gameplayStateController(gameplayStateController),
      _levelController(levelController),
      _statsController(statsController) {
    const OvercrowdedBattleModifierConfig& config = RequireConfig(battleModifierService);
    _targetLimit = std::max(0, config.Limit);
    _isClampOnActivate = config.ClampOnActivate;
}

void OvercrowdedLimitImpactService::Initialize() {
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType) { RemoveImpacts(); });
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, LevelInfo&) { RemoveImpacts(); });
}

void OvercrowdedLimitImpactService::Dispose() {
    // Unsubscribing comes first, so no later pre-start can put impacts back after they are
    // removed.
    _subscriptions.Clear();
    RemoveImpacts();
}

void OvercrowdedLimitImpactService::OnGamePreStarted() {
    // This runs before the type check, so a battle of another kind also drops leftovers, and
    // before GetStat, so the difference is measured on a stat without this service's own impact.
    RemoveImpacts();
    if (_battleModifierService.CurrentModifierType() != EBattleModifierType::OVERCROWDED) {
        return;
    }
    const auto target = static_cast<float>(_targetLimit);
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        const float limit = _statsController.GetStat(owner, app::EUpgradeType::Limit);
        // The impact is the difference, not the target: with a target of 20, a stat of 35 gets a
        // SUM of -15 and a stat of 12 gets +8. A side already there, within float tolerance, gets
        // none.
        if (std::abs(target - limit) >= 0.0001f) {
            _limitImpactHandles[static_cast<std::size_t>(owner)] = _statsController.ApplyImpact(
                owner, StatImpact{app::EUpgradeType::Limit, EOperationType::SUM, target - limit});
        }
    }
    LevelInfo* level = _levelController.CurrentLevel();
    if (!_isClampOnActivate || level == nullptr) {
        return;
    }
    for (Building* building : level->CurrentBuildings()) {
        // With a limit of 20, a building holding 27 loses 7, while one holding 20 or fewer is left
        // alone. Owners are not checked, so neutral buildings are cut too.
        const int excess = building->CurrentPopulation() - _targetLimit;
        if (excess > 0) {
            building->RemovePopulation(excess);
        }
    }
}

void OvercrowdedLimitImpactService::RemoveImpacts() {
    // Handles stay in the array after disposal, so several calls in a row dispose the same ones
    // again, along with slots that were never filled.
    for (StatImpactHandle& handle : _limitImpactHandles) {
        handle.Dispose();
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
