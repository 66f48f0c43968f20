/*
 * Answers bots' weight queries from the runtime's snapshot, read anew on each call, so no state
 * about the dominator is kept here.
 */
#include "battle_rules/objectives/domination/DominationBotInterestModifier.h"

#include "battle/buildings/Building.h"
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"

namespace brevok::Gameplays::CombatObjectives {

DominationBotInterestModifier::DominationBotInterestModifier(DominationObjectiveRuntime& runtime,
                                                             const DominationObjectiveConfig& config)
    : _runtime(runtime), _config(config) {}

bool DominationBotInterestModifier::TryCalculateBuildingWeight(app::PlayerType botOwner,
                                                               const Building& building, float& weight) {
    const DominationObjectiveSnapshot& snapshot = _runtime.Snapshot();
    // HasDominator is tested before Dominator is compared. If owner 2 dominates, bot 3 asking
    // about a building of 2 gets a weight; bot 2 itself, or a question about a building of 4, gets
    // none.
    if (!snapshot.IsActive || !snapshot.HasDominator || botOwner == snapshot.Dominator ||
        building.Owner() != snapshot.Dominator) {
        weight = 0.0f;
        return false;
    }
    weight = WeightFromMultiplier(_config.LeaderTargetMultiplier());
    return true;
}

}  // namespace brevok::Gameplays::CombatObjectives
