/*
 * Turns the zone's state and a building's position into a weight, the same for whichever player
 * asks. One snapshot per call serves both the active and the inside test, so both judge the same
 * zone.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleBotInterestModifier.h"

#include "battle/buildings/Building.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"

namespace brevok::Gameplays::CombatObjectives {

bool BattleRoyaleBotInterestModifier::TryCalculateBuildingWeight(app::PlayerType,
                                                                 const Gameplays::Building& building,
                                                                 float& weight) {
    const BattleRoyaleZoneSnapshot snapshot = _runtime.Snapshot();
    if (!snapshot.IsActive) {
        // Written even though the answer is false, so the caller's variable keeps no older weight.
        weight = 0.0f;
        return false;
    }
    weight = WeightFromMultiplier(snapshot.IsInside(building.Position2D())
                                      ? _config.SafeTargetFromUnsafeSourceMultiplier
                                      : _config.UnsafeTargetMultiplier);
    return true;
}

}  // namespace brevok::Gameplays::CombatObjectives
