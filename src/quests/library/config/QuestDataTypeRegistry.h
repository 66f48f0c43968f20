// The game's plug-in data types by the name the config files give them ("type"), so that the
// library can read requirement, target and GO entries it does not know. Each reader gets the entry's
// record (with "type" already read) and returns the entry, or null to skip it (after logging).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/model/BaseQuestTargetData.h"
#include "quests/library/model/BaseRequirementData.h"

namespace platform {
class JsonRecordReader;
}

namespace Dravik::Quests {

class QuestDataTypeRegistry {
public:
    template <class T>
    using Reader = std::function<std::shared_ptr<T>(platform::JsonRecordReader&)>;

    void AddRequirement(const std::string& type, Reader<BaseRequirementData> reader);
    void AddTarget(const std::string& type, Reader<BaseQuestTargetData> reader);
    void AddClick(const std::string& type, Reader<BaseQuestClickData> reader);

    // The reader of a type; null when none is registered.
    [[nodiscard]] const Reader<BaseRequirementData>* FindRequirement(const std::string& type) const;
    [[nodiscard]] const Reader<BaseQuestTargetData>* FindTarget(const std::string& type) const;
    [[nodiscard]] const Reader<BaseQuestClickData>* FindClick(const std::string& type) const;

private:
    std::map<std::string, Reader<BaseRequirementData>> _requirements;
    std::map<std::string, Reader<BaseQuestTargetData>> _targets;
    std::map<std::string, Reader<BaseQuestClickData>> _clicks;
};

}  // namespace Dravik::Quests
