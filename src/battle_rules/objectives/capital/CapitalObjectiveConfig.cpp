/*
 * Builds the capital objective's settings from JSON. Load starts from a default-constructed config
 * and passes its fields by reference to a reader, so the key strings here are the names the JSON
 * must use.
 */
#include "battle_rules/objectives/capital/CapitalObjectiveConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle_rules/objectives/ObjectiveConfigReader.h"

namespace brevok::Gameplays::CombatObjectives {

CapitalObjectiveConfig CapitalObjectiveConfig::Load(const nlohmann::json& json, std::string_view source) {
    CapitalObjectiveConfig config;
    // Anything that is not a record gives back the default config before a reader is made.
    if (!ObjectiveConfigReader::IsRecord(json, source, "CapitalObjectiveConfig")) {
        return config;
    }
    ObjectiveConfigReader reader(json, std::string(source), "CapitalObjectiveConfig");
    reader.ReadNonNegative("enemyCapitalTargetMultiplier", config._enemyCapitalTargetMultiplier);
    reader.ReadNonNegative("ownCapitalDefenseMultiplier", config._ownCapitalDefenseMultiplier);
    reader.ReadNonNegative("ownCapitalUnderAttackDefenseMultiplier", config._ownCapitalUnderAttackDefenseMultiplier);
    // The crown block is optional: when Record gives null, the crown settings keep their defaults.
    if (const nlohmann::json* crown = reader.Record("capitalCrownTemplate")) {
        ObjectiveConfigReader crownReader(*crown, std::string(source) + ": capitalCrownTemplate",
                                          "CapitalObjectiveConfig");
        // A reference, so the reads below land in the returned config and not in a copy.
        CapitalCrownSettings& settings = config._capitalCrownTemplate;
        // Positions and offsets can be negative, so they use the plain read; the duration, like
        // the multipliers, uses the non-negative one.
        crownReader.Read("defaultLocalPosition", settings.DefaultLocalPosition);
        crownReader.Read("shieldLocalOffset", settings.ShieldLocalOffset);
        crownReader.Read("ironDefenceLocalOffset", settings.IronDefenceLocalOffset);
        crownReader.ReadNonNegative("moveDuration", settings.MoveDuration);
    }
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
