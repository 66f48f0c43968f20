/*
 * Joins the preset catalogue with the preset groups: GenerateIds draws ids from a group, and
 * GetBotPreset turns one id into a preset.
 */
#include "bots/configs/BotsPresetsProvider.h"

#include <algorithm>

#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsPresetsConfig.h"
#include "bots/configs/GroupItemsGenerator.h"

namespace brevok::Bots {

const BaseBotPreset* BotsPresetsProvider::GetBotPreset(std::string_view id) const {
    return _presets.GetBotPreset(id);
}

std::vector<std::string> BotsPresetsProvider::GenerateIds(std::string_view groupId, int maxCount) const {
    const BaseBotGroupConfigData* group = _groups.GetGroupById(groupId);
    // An unknown group still gives maxCount entries, all empty strings, so the result can be
    // indexed by slot; a negative maxCount gives none.
    return group ? GroupItemsGenerator::GenerateItems(*group, maxCount)
                 : std::vector<std::string>(static_cast<std::size_t>(std::max(maxCount, 0)));
}

const BaseBotGroupConfigData* BotsPresetsProvider::GetBotPresetsGroup(std::string_view groupId) const {
    return _groups.GetGroupById(groupId);
}

}  // namespace brevok::Bots
