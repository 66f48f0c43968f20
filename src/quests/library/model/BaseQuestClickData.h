// What a quest's GO button does, as plain data the game derives from; the runtime type of an entry
// selects the click behaviour that executes it.
#pragma once

#include <memory>
#include <string>

namespace Dravik::Quests {

class BaseQuestClickData {
public:
    BaseQuestClickData() = default;
    virtual ~BaseQuestClickData() = default;
    // The entry's label.
    [[nodiscard]] virtual std::string GetName() const = 0;
    // A deep copy, so that every spawned quest owns its data.
    [[nodiscard]] virtual std::shared_ptr<BaseQuestClickData> Clone() const = 0;

protected:
    BaseQuestClickData(const BaseQuestClickData&) = default;
    BaseQuestClickData& operator=(const BaseQuestClickData&) = default;
};

}  // namespace Dravik::Quests
