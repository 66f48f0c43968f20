#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

void ReadNumber(const nlohmann::json& record, std::string_view source, const char* key, float& field) {
    const auto found = record.find(key);
    if (found == record.end()) {
        platform::Log::Error("DominationObjectiveConfig", "Load",
                             std::string(source) + ": '" + key + "' is missing; its default is kept");
        return;
    }
    if (!found->is_number() || !std::isfinite(found->get<double>())) {
        platform::Log::Error(
            "DominationObjectiveConfig", "Load",
            std::string(source) + ": '" + key + "' is not a finite number; its default is kept");
        return;
    }
    field = found->get<float>();
}

}  // namespace

DominationObjectiveConfig DominationObjectiveConfig::Load(const nlohmann::json& record,
                                                          std::string_view source) {
    DominationObjectiveConfig config;
    if (!record.is_object()) {
        platform::Log::Error("DominationObjectiveConfig", "Load",
                             std::string(source) + ": not an object; the defaults are kept");
        return config;
    }
    static constexpr const char* Keys[] = {"dominationThreshold", "holdTime", "leaderTargetMultiplier"};
    ReadNumber(record, source, Keys[0], config._dominationThreshold);
    ReadNumber(record, source, Keys[1], config._holdTime);
    ReadNumber(record, source, Keys[2], config._leaderTargetMultiplier);
    for (const auto& [key, value] : record.items()) {
        if (key != Keys[0] && key != Keys[1] && key != Keys[2]) {
            platform::Log::Warning("DominationObjectiveConfig", "Load",
                                   std::string(source) + ": '" + key + "' is not a field; ignored");
        }
    }
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
