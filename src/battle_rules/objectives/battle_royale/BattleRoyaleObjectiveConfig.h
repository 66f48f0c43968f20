// The battle royale objective's settings: the shrink cycle, the zone's damage, the bots' weights, the
// haptics and the views. Content: assets/configs/combat_objectives/battle_royale.json, one record with
// these fields in camelCase ("shrinkCooldown", ...); a missing or bad field is logged as an error
// naming the source and keeps the default below.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brevok::Gameplays::CombatObjectives {

struct BattleRoyaleObjectiveConfig {
    // Seconds before each shrink, shown as a countdown.
    float ShrinkCooldown = 15.0f;
    // Seconds one shrink lasts; 0 or less jumps.
    float ShrinkDuration = 3.0f;
    // The starting radius, in percent of the full radius.
    float InitialZoneSize = 100.0f;
    // The radius one shrink removes, in percent of the full radius.
    float ShrinkStep = 20.0f;
    // Population per second taken from each owned building outside the zone.
    float OutOfZoneDamagePerSecond = 1.5f;
    // The bots' interest weight of a building outside the zone and of one inside it.
    float UnsafeTargetMultiplier = 0.2f;
    float SafeTargetFromUnsafeSourceMultiplier = 1.5f;
    // The continuous vibration while the zone shrinks (0..1 each).
    float ShrinkVibrationAmplitude = 0.3f;
    float ShrinkVibrationFrequency = 0.5f;
    // Seconds the zone view takes to close in from the whole view to the zone at the start.
    float ZoneAppearDuration = 1.0f;
    // Template keys of the zone view and of the effect on a building losing population to the zone.
    std::string ZoneViewTemplate = "battle/objectives/battle_royale_zone";
    std::string DeadZoneEffectTemplate = "battle/objectives/battle_royale_dead_zone_effect";
    // Least seconds between two effects on one building, and the effect's scale to the building's.
    float DeadZoneEffectInterval = 1.0f;
    float DeadZoneEffectScaleMultiplier = 1.0f;

    [[nodiscard]] static BattleRoyaleObjectiveConfig Load(const nlohmann::json& json,
                                                          std::string_view source);
};

}  // namespace brevok::Gameplays::CombatObjectives
