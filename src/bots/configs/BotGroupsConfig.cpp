/*
 * Finds a group by a linear search over the list and turns the selection mode names used in the
 * configs into enum values.
 */
#include "bots/configs/BotGroupsConfig.h"

#include "platform/core/Log.h"

namespace brevok::Bots {

// The result points into _groups, so a later SetBalance invalidates it.
const BaseBotGroupConfigData* BotGroupsConfig::GetGroupById(std::string_view id) const {
    for (const BaseBotGroupConfigData& group : _groups) {
        if (group.Id() == id) {
            return &group;
        }
    }
    platform::Log::Warning(
        _className, "GetGroupById",
        "Group with id " + std::string(id) + " not found, returning last group as fallback");
    return _groups.empty() ? nullptr : &_groups.back();
}

// Names must match exactly: "random" gives nullopt, and BotsContent::LoadGroups then reports it
// and keeps the group's default mode.
std::optional<EGroupItemSelectionMode> ParseSelectionMode(std::string_view name) {
    if (name == "RANDOM") {
        return EGroupItemSelectionMode::RANDOM;
    }
    if (name == "SEQUENTIAL") {
        return EGroupItemSelectionMode::SEQUENTIAL;
    }
    if (name == "SEQUENTIAL_NO_PLAYER") {
        return EGroupItemSelectionMode::SEQUENTIAL_NO_PLAYER;
    }
    if (name == "UNIQ") {
        return EGroupItemSelectionMode::UNIQ;
    }
    if (name == "UNIQ_NO_PLAYER") {
        return EGroupItemSelectionMode::UNIQ_NO_PLAYER;
    }
    return std::nullopt;
}

}  // namespace brevok::Bots
