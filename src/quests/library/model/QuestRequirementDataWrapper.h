// The saved progress of one requirement, stored as {"CurrentRepeatCount":3}.
#pragma once

namespace Dravik::Quests {

struct QuestRequirementDataWrapper {
    int CurrentRepeatCount = 0;
};

}  // namespace Dravik::Quests
