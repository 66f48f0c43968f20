// The base of a GO behaviour for one click-data type C.
#pragma once

#include <type_traits>
#include <typeindex>

#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/targets/IQuestClickExecute.h"

namespace Dravik::Quests {

template <class C>
class BaseQuestClickBehaviour : public IQuestClickExecute {
    static_assert(std::is_base_of_v<BaseQuestClickData, C>, "a GO behaviour executes click data");

public:
    [[nodiscard]] std::type_index GetTargetType() const override { return std::type_index(typeid(C)); }
    [[nodiscard]] bool CanExecute(const BaseQuestClickData& questClickData) const override {
        const C* typed = dynamic_cast<const C*>(&questClickData);
        return typed != nullptr && CanExecute(*typed);
    }
    bool TryExecute(const BaseQuestClickData& questClickData) override {
        const C* typed = dynamic_cast<const C*>(&questClickData);
        if (typed == nullptr) {
            return false;
        }
        Execute(*typed);
        return true;
    }

protected:
    virtual void Execute(const C& data) = 0;
    [[nodiscard]] virtual bool CanExecute(const C& data) const = 0;
    // Call when the behaviour's ability to run changes, so GO buttons redraw.
    void InvokeExecuteAvailabilityChanged(bool isAvailable) { ExecuteAvailabilityChanged.Invoke(isAvailable); }
};

}  // namespace Dravik::Quests
