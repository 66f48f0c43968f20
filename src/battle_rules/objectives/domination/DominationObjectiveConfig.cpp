/*
 * Builds the settings from a JSON record, starting at the defaults and letting
 * ObjectiveConfigReader fill in one field after another.
 */
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle_rules/objectives/ObjectiveConfigReader.h"

namespace brevok::Gameplays::CombatObjectives {

DominationObjectiveConfig DominationObjectiveConfig::Load(const nlohmann::json& record,
                                                          std::string_view source) {
    DominationObjectiveConfig config;
    // Stops before any field is read, so a record that is turned down yields the defaults as a
    // whole, not a mixture.
    if (!ObjectiveConfigReader::IsRecord(record, source, "DominationObjectiveConfig")) {
        return config;
    }
    ObjectiveConfigReader reader(record, std::string(source), "DominationObjectiveConfig");
    reader.Read("dominationThreshold", config._dominationThreshold);
    reader.Read("holdTime", config._holdTime);
    reader.Read("leaderTargetMultiplier", config._leaderTargetMultiplier);
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
