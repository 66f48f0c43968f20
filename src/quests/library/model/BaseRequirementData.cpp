/*
 * Compares only the target count, so two different kinds with target 3 are equal here.
 */
#include "quests/library/model/BaseRequirementData.h"

namespace Dravik::Quests {

bool BaseRequirementData::Equals(const BaseRequirementData* other) const {
    return other != nullptr && (other == this || other->_targetRepeatCount == _targetRepeatCount);
}

}  // namespace Dravik::Quests
