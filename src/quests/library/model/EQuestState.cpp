/*
 * Names quest states as text.
 */
#include "quests/library/model/EQuestState.h"

namespace Dravik::Quests {

std::string_view ToString(EQuestState state) {
    switch (state) {
        case EQuestState::AVAILABLE:
            return "AVAILABLE";
        case EQuestState::COMPLETED:
            return "COMPLETED";
        case EQuestState::COLLECTED:
            return "COLLECTED";
        // Leaves the switch for the shared return, which also serves a value like 10 that matches
        // no case.
        case EQuestState::NONE:
            break;
    }
    return "NONE";
}

}  // namespace Dravik::Quests
