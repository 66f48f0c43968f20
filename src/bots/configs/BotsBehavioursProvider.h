// Behaviours by id and by group draw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotBehaviourConfig;
class BotBehavioursGroupsConfig;
class BotsBehavioursConfig;
struct BaseBotGroupConfigData;

class BotsBehavioursProvider final {
public:
    using Inject = platform::di::Inject<BotsBehavioursConfig&, BotBehavioursGroupsConfig&>;
    BotsBehavioursProvider(BotsBehavioursConfig& behaviours, BotBehavioursGroupsConfig& groups)
        : _behaviours(behaviours), _groups(groups) {}

    // Null (and an error logged) for an unknown id.
    [[nodiscard]] const BotBehaviourConfig* GetBotBehaviour(std::string_view id) const;
    // maxCount ids drawn from the group (the last group for an unknown id).
    [[nodiscard]] std::vector<std::string> GenerateIds(std::string_view groupId, int maxCount) const;
    [[nodiscard]] const BaseBotGroupConfigData* GetBotBehavioursGroup(std::string_view groupId) const;

private:
    BotsBehavioursConfig& _behaviours;
    BotBehavioursGroupsConfig& _groups;
};

}  // namespace brevok::Bots
