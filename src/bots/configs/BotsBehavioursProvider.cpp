/*
 * Joins the behaviour catalogue with its groups: a group id leads to drawn ids, and an id to its
 * record.
 */
#include "bots/configs/BotsBehavioursProvider.h"

#include <algorithm>

#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/configs/GroupItemsGenerator.h"

namespace brevok::Bots {

const BotBehaviourConfig* BotsBehavioursProvider::GetBotBehaviour(std::string_view id) const {
    return _behaviours.GetBehaviourConfig(id);
}

std::vector<std::string> BotsBehavioursProvider::GenerateIds(std::string_view groupId, int maxCount) const {
    const BaseBotGroupConfigData* group = _groups.GetGroupById(groupId);
    // Without groups the result is maxCount empty ids, so 3 gives three empty strings. A negative
    // count is raised to 0 first, since the cast would make it huge.
    return group ? GroupItemsGenerator::GenerateItems(*group, maxCount)
                 : std::vector<std::string>(static_cast<std::size_t>(std::max(maxCount, 0)));
}

const BaseBotGroupConfigData* BotsBehavioursProvider::GetBotBehavioursGroup(std::string_view groupId) const {
    return _groups.GetGroupById(groupId);
}

}  // namespace brevok::Bots
