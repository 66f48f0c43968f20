// An unlock condition of a quest, as plain data the game derives from; the runtime type of an entry
// selects the target provider that evaluates it.
#pragma once

#include <memory>

namespace Dravik::Quests {

class BaseQuestTargetData {
public:
    BaseQuestTargetData() = default;
    virtual ~BaseQuestTargetData() = default;
    // A deep copy, so that every spawned quest owns its data.
    [[nodiscard]] virtual std::shared_ptr<BaseQuestTargetData> Clone() const = 0;

protected:
    BaseQuestTargetData(const BaseQuestTargetData&) = default;
    BaseQuestTargetData& operator=(const BaseQuestTargetData&) = default;
};

}  // namespace Dravik::Quests
