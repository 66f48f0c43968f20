// How each battle modifier is presented: its icon, its name and descriptions (localisation terms)
// and its timer widget. Content: assets/configs/battle_modifiers_visual.json, {"visualData":
// [{"modifierType": "BOMBS", "icon": "...", "name": "...", "shortDescription": "...",
// "fullDescription": "...", "timerVisual": {"isEnabled": true, "title": "..."}}]}; bad entries are
// logged with the source and skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/objectives/ObjectiveTimerVisualData.h"
#include "battle_rules/modifiers/EBattleModifierType.h"

namespace brevok::Gameplays::BattleModifiers {

struct ModifierVisualData {
    EBattleModifierType ModifierType = EBattleModifierType::NONE;
    std::string Icon;
    std::string Name;
    std::string ShortDescription;
    std::string FullDescription;
    ObjectiveTimerVisualData TimerVisual;
};

class BattleModifiersVisualConfig {
public:
    BattleModifiersVisualConfig() = default;
    explicit BattleModifiersVisualConfig(std::vector<ModifierVisualData> visualData)
        : _visualData(std::move(visualData)) {}

    [[nodiscard]] static BattleModifiersVisualConfig Load(const nlohmann::json& json, std::string_view source);

    [[nodiscard]] const std::vector<ModifierVisualData>& VisualData() const { return _visualData; }
    // A copy of the kind's first entry; none throws std::logic_error.
    [[nodiscard]] ModifierVisualData GetVisualData(EBattleModifierType type) const;

private:
    std::vector<ModifierVisualData> _visualData;
};

}  // namespace brevok::Gameplays::BattleModifiers
