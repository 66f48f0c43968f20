// The game's trophy reward data types by the name the road file gives them ("type"), so that the
// trophy road can read reward items it does not know. A reader gets the item's record (with "type"
// already read) and returns the item, or null to skip it (after logging).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "quests/trophy_road/config/BaseTrophyRoadRewardData.h"

namespace platform {
class JsonRecordReader;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRewardDataTypeRegistry {
public:
    using Reader = std::function<std::shared_ptr<const BaseTrophyRoadRewardData>(platform::JsonRecordReader&)>;

    void Add(const std::string& type, Reader reader) { _readers[type] = std::move(reader); }
    // The reader of a type; null when none is registered.
    [[nodiscard]] const Reader* Find(const std::string& type) const;

private:
    std::map<std::string, Reader> _readers;
};

}  // namespace Dravik::Quests::TrophyRoad
