/*
 * Turns the objectives' JSON into a list of presentation entries and looks them up by type. Bad
 * content is tolerated at load with a warning, while asking for a type that has no entry throws.
 */
#include "battle/objectives/CombatObjectivesVisualConfig.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::Gameplays {

CombatObjectivesVisualConfig CombatObjectivesVisualConfig::Load(const nlohmann::json& json,
                                                                std::string_view source) {
    std::vector<ObjectiveVisualData> visualData;
    const std::string where(source);
    platform::JsonRecordReader config(json, where, "CombatObjectivesVisualConfig");
    const nlohmann::json& entries = config.Child("visualData");
    // Null passes this test on purpose: its size is 0, so the loop is skipped and the result is an
    // empty config without a warning.
    if (!entries.is_null() && !entries.is_array()) {
        config.Warn("'visualData' is not a list; no visual data");
        return {};
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Names the entry in its warnings: the third entry of a source "objectives" is reported as
        // "objectives: visualData[2]".
        const std::string place = fmt::format("{}: visualData[{}]", where, i);
        platform::JsonRecordReader entry(entries[i], place, "CombatObjectivesVisualConfig");
        ObjectiveVisualData data;
        std::string typeName;
        entry.Read("objectiveType", typeName);
        entry.Read("image", data.Image);
        entry.Read("name", data.Name);
        entry.Read("description", data.Description);
        entry.Read("target", data.Target);
        const nlohmann::json& timer = entry.Child("timerVisual");
        if (!timer.is_null()) {
            platform::JsonRecordReader timerVisual(timer, place + ".timerVisual",
                                                   "CombatObjectivesVisualConfig");
            timerVisual.Read("isEnabled", data.TimerVisual.IsEnabled);
            timerVisual.Read("title", data.TimerVisual.Title);
        }
        // "NONE" is a name the parser accepts, so it needs its own test; an absent type leaves
        // typeName empty, which matches no name and is skipped as well.
        if (!TryParseCombatObjectiveType(typeName, data.ObjectiveType) ||
            data.ObjectiveType == ECombatObjectiveType::NONE) {
            entry.Warn("'objectiveType' \"" + typeName + "\" is not an objective; the entry is skipped");
            continue;
        }
        // Duplicate types are all kept in file order, and the lookup returns the earliest, so a
        // later duplicate has no effect.
        visualData.push_back(std::move(data));
    }
    return CombatObjectivesVisualConfig(std::move(visualData));
}

// The reference points into this config's own list, so it must not outlive the config.
const ObjectiveVisualData& CombatObjectivesVisualConfig::GetVisualData(ECombatObjectiveType type) const {
    for (const ObjectiveVisualData& data : _visualData) {
        if (data.ObjectiveType == type) {
            return data;
        }
    }
    throw std::logic_error(
        "CombatObjectivesVisualConfig->GetVisualData: visual data was not found for objective type " +
        std::string(CombatObjectiveTypeName(type)));
}

}  // namespace brevok::Gameplays
