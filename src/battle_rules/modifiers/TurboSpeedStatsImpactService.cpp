/*
 * Passes the turbo speed config's multiplier to BaseSpeedStatsImpactService, which holds the
 * shared speed rule, and refuses construction when that config cannot be found.
 */
#include "battle_rules/modifiers/TurboSpeedStatsImpactService.h"

#include <stdexcept>

#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// The base class takes the multiplier as a plain constructor argument, so it has to be fetched
// before any member of this object exists; hence a free function that needs only the modifier
// service. It throws rather than fall back to a default speed.
float RequireSpeedMultiplier(const BattleModifierService& service) {
    const auto* config = service.TryGetConfig<TurboSpeedBattleModifierConfig>();
    if (config == nullptr) {
        throw std::logic_error("TurboSpeedStatsImpactService->Ctor: turbo speed config is missing");
    }
    return config->SpeedMultiplier;
}

}  // namespace

TurboSpeedStatsImpactService::TurboSpeedStatsImpactService(const BattleModifierService& battleModifierService,
                                                           GameplayStateController& gameplayStateController,
                                                           ILevelController& levelController,
                                                           StatsController& statsController)
    : BaseSpeedStatsImpactService(EBattleModifierType::TURBO_SPEED,
                                  RequireSpeedMultiplier(battleModifierService), battleModifierService,
                                  gameplayStateController, levelController, statsController) {}

}  // namespace brevok::Gameplays::BattleModifiers
