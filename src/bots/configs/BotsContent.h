// Every bot configuration of the game, loaded from assets/configs/bots/: behaviours, presets, the
// behaviour, preset and skin groups, and the debut presets and profiles. Owns them for the life of
// whoever holds it (the bots' installer binds each part as an instance).
//
// Load checks what it reads: a bad value keeps its default and is logged with its file and place;
// a preset whose simulation step is 0 or below, or not finite, is rejected; a group item naming a
// behaviour or preset that is not in the catalogue is dropped and logged; the fallback preset must
// name a known preset and stays on. Unknown keys are logged and skipped.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/configs/BotsPresetsConfig.h"
#include "bots/debuts/BotDebutConfigs.h"

namespace brevok::Bots {

class BotsContent {
public:
    BotsBehavioursConfig Behaviours;
    BotsPresetsConfig Presets;
    BotBehavioursGroupsConfig BehaviourGroups;
    BotPresetsGroupsConfig PresetGroups;
    BotSkinsGroupsConfig SkinGroups;
    BotDebutsConfig Debuts;

    // Each returns whether its record was read without a problem. Debuts before presets, presets
    // and behaviours before groups.
    bool LoadDebuts(const nlohmann::json& record, const std::string& source);
    bool LoadBehaviours(const nlohmann::json& record, const std::string& source);
    bool LoadPresets(const nlohmann::json& record, const std::string& source);
    bool LoadGroups(const nlohmann::json& record, const std::string& source);
    // Loads the four files under assetsRoot/configs/bots; false when any was missing or not clean.
    bool TryLoadShipped(const std::filesystem::path& assetsRoot);
};

}  // namespace brevok::Bots
