// An unlock condition of quests: says whether the condition of one target-data type holds, and
// announces when it may have changed.
#pragma once

#include <typeindex>

#include "platform/core/Event.h"

namespace Dravik::Quests {

class BaseQuestTargetData;

class IQuestTargetProvider {
public:
    virtual ~IQuestTargetProvider() = default;

    // The target-data type this provider answers for.
    [[nodiscard]] virtual std::type_index DataType() const = 0;
    // Whether the condition of the entry holds; false for an entry of another type.
    [[nodiscard]] virtual bool Evaluate(const BaseQuestTargetData& data) const = 0;

    // The data type whose condition may have changed.
    platform::Event<std::type_index> Changed;
};

}  // namespace Dravik::Quests
