// A GO behaviour: executes the click-data entries of one type (start a battle, open a window) and
// announces when its ability to run changes.
#pragma once

#include <typeindex>

#include "platform/core/Event.h"

namespace Dravik::Quests {

class BaseQuestClickData;

class IQuestClickExecute {
public:
    virtual ~IQuestClickExecute() = default;

    // The click-data type this behaviour executes.
    [[nodiscard]] virtual std::type_index GetTargetType() const = 0;
    // False for an entry of another type; else whether the action can run now.
    [[nodiscard]] virtual bool CanExecute(const BaseQuestClickData& questClickData) const = 0;
    // False for an entry of another type; else runs the action and returns true.
    virtual bool TryExecute(const BaseQuestClickData& questClickData) = 0;

    // (is available) when the behaviour's ability to run changed.
    platform::Event<bool> ExecuteAvailabilityChanged;
};

}  // namespace Dravik::Quests
