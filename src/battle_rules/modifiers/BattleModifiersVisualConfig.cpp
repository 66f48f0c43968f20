/*
 * Reads the texts, icon and timer settings of each modifier kind and looks them up by kind. Load
 * skips entries without a known kind, and GetVisualData throws for a kind that has no entry, so a
 * skipped entry can surface when its kind is asked for. Unlike BattleModifierService, nothing here
 * demands a full set at load.
 */
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays::BattleModifiers {

BattleModifiersVisualConfig BattleModifiersVisualConfig::Load(const nlohmann::json& json, std::string_view source) {
    std::vector<ModifierVisualData> visualData;
    if (!json.is_object() || !json.contains("visualData") || !json["visualData"].is_array()) {
        platform::Log::Warning("BattleModifiersVisualConfig", "Load", std::string(source) + ": no \"visualData\" array");
        return BattleModifiersVisualConfig();
    }
    // A missing text and one of the wrong type both become an empty string, with no warning.
    const auto text = [](const nlohmann::json& entry, const char* name) {
        auto found = entry.find(name);
        return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    for (const nlohmann::json& entry : json["visualData"]) {
        ModifierVisualData data;
        // The is_object test has to come first, since text searches the entry by key.
        if (!entry.is_object() || !BattleModifierTypeExtensions::TryParse(text(entry, "modifierType"), data.ModifierType)) {
            platform::Log::Warning("BattleModifiersVisualConfig", "Load",
                                   std::string(source) + ": an entry without a known \"modifierType\"; skipped");
            continue;
        }
        data.Icon = text(entry, "icon");
        data.Name = text(entry, "name");
        data.ShortDescription = text(entry, "shortDescription");
        data.FullDescription = text(entry, "fullDescription");
        // Without a timerVisual object the TimerVisual members keep the values a new
        // ModifierVisualData has.
        if (auto timer = entry.find("timerVisual"); timer != entry.end() && timer->is_object()) {
            data.TimerVisual.IsEnabled = timer->value("isEnabled", false);
            data.TimerVisual.Title = text(*timer, "title");
        }
        visualData.push_back(std::move(data));
    }
    return BattleModifiersVisualConfig(std::move(visualData));
}

// The first match wins, so a later entry for the same kind has no effect. The result is a copy the
// caller may keep.
ModifierVisualData BattleModifiersVisualConfig::GetVisualData(EBattleModifierType type) const {
    for (const ModifierVisualData& data : _visualData) {
        if (data.ModifierType == type) {
            return data;
        }
    }
    throw std::logic_error("BattleModifiersVisualConfig->GetVisualData: visual data was not found for modifier type " +
                           BattleModifierTypeExtensions::Name(type));
}

}  // namespace brevok::Gameplays::BattleModifiers
