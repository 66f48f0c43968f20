// The base of the game's requirement records: a record equals another only when both are of the
// same kind with the same target, so a sheet that swaps one kind for another with the same amount
// replaces the requirement. Kinds with an own value compare it too.
#pragma once

#include <memory>

#include "quests/library/model/BaseRequirementData.h"

namespace brevok::Quests {

template <class Derived>
class SameKindRequirementData : public Dravik::Quests::BaseRequirementData {
public:
    using BaseRequirementData::BaseRequirementData;

    [[nodiscard]] bool Equals(const BaseRequirementData* other) const override {
        return dynamic_cast<const Derived*>(other) != nullptr && BaseRequirementData::Equals(other);
    }
    [[nodiscard]] std::shared_ptr<BaseRequirementData> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace brevok::Quests
