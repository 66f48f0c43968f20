// The state of one quest. NONE is never shown: a quest is in it before its state is first set, and
// after a reset until its state is derived again.
#pragma once

#include <string_view>

namespace Dravik::Quests {

enum class EQuestState { NONE = 0, AVAILABLE = 20, COMPLETED = 40, COLLECTED = 50 };

// The member's name ("AVAILABLE"); "NONE" for a value that is no member.
[[nodiscard]] std::string_view ToString(EQuestState state);

}  // namespace Dravik::Quests
