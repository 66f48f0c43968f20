/*
 * Builds the settings from JSON by starting with the defaults and overwriting the fields the
 * reader finds.
 */
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle_rules/objectives/ObjectiveConfigReader.h"

namespace brevok::Gameplays::CombatObjectives {

GoldRushObjectiveConfig GoldRushObjectiveConfig::Load(const nlohmann::json& json, std::string_view source) {
    GoldRushObjectiveConfig config;
    // JSON that is not a record ends the load here with all defaults.
    if (!ObjectiveConfigReader::IsRecord(json, source, "GoldRushObjectiveConfig")) {
        return config;
    }
    ObjectiveConfigReader reader(json, std::string(source), "GoldRushObjectiveConfig");
    // Each key is read straight into its field. No ranges are checked here, so a negative count or
    // rate passes through to its users.
    reader.Read("mineCount", config._mineCount);
    reader.Read("targetScore", config._targetScore);
    reader.Read("miningRate", config._miningRate);
    reader.Read("goldMineViewTemplate", config._goldMineViewTemplate);
    reader.Read("mineTargetMultiplier", config._mineTargetMultiplier);
    reader.Read("ownMineDefenseMultiplier", config._ownMineDefenseMultiplier);
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
