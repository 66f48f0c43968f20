// How each combat objective is presented: its image, the localisation terms of its name, description
// and target, and its timer widget. Loaded once from content; the screens ask it by objective type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/ObjectiveTimerVisualData.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

struct ObjectiveVisualData {
    ECombatObjectiveType ObjectiveType = ECombatObjectiveType::NONE;
    // The sprite's asset key.
    std::string Image;
    std::string Name;
    std::string Description;
    std::string Target;
    ObjectiveTimerVisualData TimerVisual;
};

class CombatObjectivesVisualConfig final {
public:
    using Inject = platform::di::Inject<std::vector<ObjectiveVisualData>>;
    CombatObjectivesVisualConfig() = default;
    explicit CombatObjectivesVisualConfig(std::vector<ObjectiveVisualData> visualData)
        : _visualData(std::move(visualData)) {}

    // {"visualData": [{"objectiveType": "SKIRMISH", "image", "name", "description", "target",
    // "timerVisual": {"isEnabled", "title"}}]}. An entry without a known objective type is logged
    // with its place and skipped; missing fields are empty (no timer); unknown keys are logged.
    [[nodiscard]] static CombatObjectivesVisualConfig Load(const nlohmann::json& json,
                                                           std::string_view source);

    [[nodiscard]] const std::vector<ObjectiveVisualData>& VisualData() const { return _visualData; }
    // The first entry of that type; throws std::logic_error when there is none.
    [[nodiscard]] const ObjectiveVisualData& GetVisualData(ECombatObjectiveType type) const;

private:
    std::vector<ObjectiveVisualData> _visualData;
};

}  // namespace brevok::Gameplays
