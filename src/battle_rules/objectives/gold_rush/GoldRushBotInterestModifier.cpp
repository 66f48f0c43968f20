/*
 * Gives bots a weight for gold mines, reading the runtime's snapshot and mine list at each query,
 * so it keeps no state of its own.
 */
#include "battle_rules/objectives/gold_rush/GoldRushBotInterestModifier.h"

#include "battle/buildings/Building.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"

namespace brevok::Gameplays::CombatObjectives {

GoldRushBotInterestModifier::GoldRushBotInterestModifier(GoldRushObjectiveRuntime& runtime,
                                                         const GoldRushObjectiveConfig& config)
    : _runtime(runtime), _config(config) {}

bool GoldRushBotInterestModifier::TryCalculateBuildingWeight(app::PlayerType botOwner,
                                                             const Gameplays::Building& building,
                                                             float& weight) {
    if (!_runtime.Snapshot().IsActive || !_runtime.IsMine(building)) {
        // Written on refusal too, so the caller's variable holds no stale weight.
        weight = 0.0f;
        return false;
    }
    // Ownership is compared with the asking bot, so one mine weighs differently per bot: by
    // default multiplier 1.5 for its owner and 2 for others.
    weight = WeightFromMultiplier(building.Owner() == botOwner ? _config.OwnMineDefenseMultiplier()
                                                               : _config.MineTargetMultiplier());
    return true;
}

}  // namespace brevok::Gameplays::CombatObjectives
