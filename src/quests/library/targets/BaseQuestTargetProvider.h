// The base of a target provider for one target-data type D: hands the entry over as a D and
// announces changes as D's.
#pragma once

#include <type_traits>
#include <typeindex>

#include "quests/library/model/BaseQuestTargetData.h"
#include "quests/library/targets/IQuestTargetProvider.h"

namespace Dravik::Quests {

template <class D>
class BaseQuestTargetProvider : public IQuestTargetProvider {
    static_assert(std::is_base_of_v<BaseQuestTargetData, D>, "a target provider answers for target data");

public:
    [[nodiscard]] std::type_index DataType() const override { return std::type_index(typeid(D)); }
    [[nodiscard]] bool Evaluate(const BaseQuestTargetData& data) const override {
        const D* typed = dynamic_cast<const D*>(&data);
        return typed != nullptr && Evaluate(*typed);
    }

protected:
    // Whether the condition holds for the entry.
    [[nodiscard]] virtual bool Evaluate(const D& data) const = 0;
    // Call whenever the condition may have changed.
    void NotifyChanged() { Changed.Invoke(std::type_index(typeid(D))); }
};

}  // namespace Dravik::Quests
