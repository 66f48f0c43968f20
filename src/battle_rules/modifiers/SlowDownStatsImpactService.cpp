/*
 * Passes the slow down config's speed multiplier to BaseSpeedStatsImpactService, which holds the
 * shared speed rule, and refuses construction when that config cannot be found.
 */
#include "battle_rules/modifiers/SlowDownStatsImpactService.h"

#include <stdexcept>

#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Called while the base class's constructor arguments are evaluated, so the throw comes before the
// base constructor is entered and no half-built service is left. The null check also has to
// precede the read of SpeedMultiplier.
float RequireSpeedMultiplier(const BattleModifierService& service) {
    const auto* config = service.TryGetConfig<SlowDownBattleModifierConfig>();
    if (config == nullptr) {
        throw std::logic_error("SlowDownStatsImpactService->Ctor: slow down config is missing");
    }
    return config->SpeedMultiplier;
}

}  // namespace

SlowDownStatsImpactService::SlowDownStatsImpactService(const BattleModifierService& battleModifierService,
                                                       GameplayStateController& gameplayStateController,
                                                       ILevelController& levelController,
                                                       StatsController& statsController)
    : BaseSpeedStatsImpactService(EBattleModifierType::SLOW_DOWN,
                                  RequireSpeedMultiplier(battleModifierService), battleModifierService,
                                  gameplayStateController, levelController, statsController) {}

}  // namespace brevok::Gameplays::BattleModifiers
