/*
 * Fills the battle royale settings from one JSON record by reading each key over a
 * default-constructed struct.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle_rules/objectives/ObjectiveConfigReader.h"

namespace brevok::Gameplays::CombatObjectives {

BattleRoyaleObjectiveConfig BattleRoyaleObjectiveConfig::Load(const nlohmann::json& json,
                                                              std::string_view source) {
    BattleRoyaleObjectiveConfig config;
    // A failed check returns the struct with its defaults untouched, so the caller gets a usable
    // config either way.
    if (!ObjectiveConfigReader::IsRecord(json, source, "BattleRoyaleObjectiveConfig")) {
        return config;
    }
    ObjectiveConfigReader r(json, std::string(source), "BattleRoyaleObjectiveConfig");
    // Each key is tied to its member by hand, so a new field needs its own line here or it stays
    // at its default. Ranges are not checked at this point: a shrinkDuration of 0, for instance,
    // is passed on as it is and means a jump.
    r.Read("shrinkCooldown", config.ShrinkCooldown);
    r.Read("shrinkDuration", config.ShrinkDuration);
    r.Read("initialZoneSize", config.InitialZoneSize);
    r.Read("shrinkStep", config.ShrinkStep);
    r.Read("outOfZoneDamagePerSecond", config.OutOfZoneDamagePerSecond);
    r.Read("unsafeTargetMultiplier", config.UnsafeTargetMultiplier);
    r.Read("safeTargetFromUnsafeSourceMultiplier", config.SafeTargetFromUnsafeSourceMultiplier);
    r.Read("shrinkVibrationAmplitude", config.ShrinkVibrationAmplitude);
    r.Read("shrinkVibrationFrequency", config.ShrinkVibrationFrequency);
    r.Read("zoneAppearDuration", config.ZoneAppearDuration);
    r.Read("zoneViewTemplate", config.ZoneViewTemplate);
    r.Read("deadZoneEffectTemplate", config.DeadZoneEffectTemplate);
    r.Read("deadZoneEffectInterval", config.DeadZoneEffectInterval);
    r.Read("deadZoneEffectScaleMultiplier", config.DeadZoneEffectScaleMultiplier);
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
