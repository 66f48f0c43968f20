/*
 * Looks a reader up by exact type name and hands out a pointer into the map rather than a copy.
 */
#include "quests/trophy_road/config/TrophyRewardDataTypeRegistry.h"

namespace Dravik::Quests::TrophyRoad {

const TrophyRewardDataTypeRegistry::Reader* TrophyRewardDataTypeRegistry::Find(
    const std::string& type) const {
    const auto found = _readers.find(type);
    return found == _readers.end() ? nullptr : &found->second;
}

}  // namespace Dravik::Quests::TrophyRoad
