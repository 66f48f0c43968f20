// Presets by id and by group draw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::Bots {

class BaseBotPreset;
class BotPresetsGroupsConfig;
class BotsPresetsConfig;
struct BaseBotGroupConfigData;

class BotsPresetsProvider final {
public:
    using Inject = platform::di::Inject<BotsPresetsConfig&, BotPresetsGroupsConfig&>;
    BotsPresetsProvider(BotsPresetsConfig& presets, BotPresetsGroupsConfig& groups)
        : _presets(presets), _groups(groups) {}

    // The catalogue lookup (throws for an unknown id without fallback).
    [[nodiscard]] const BaseBotPreset* GetBotPreset(std::string_view id) const;
    [[nodiscard]] std::vector<std::string> GenerateIds(std::string_view groupId, int maxCount) const;
    [[nodiscard]] const BaseBotGroupConfigData* GetBotPresetsGroup(std::string_view groupId) const;

private:
    BotsPresetsConfig& _presets;
    BotPresetsGroupsConfig& _groups;
};

}  // namespace brevok::Bots
