/*
 * Decides whether the quests reminder may fill a slot by asking the quests source about its
 * collections in order, stopping at the first active one that qualifies.
 */
#include "services/notifications/game/groups/QuestsNotificationsGroup.h"

#include <algorithm>

#include "services/notifications/game/NotificationCalendar.h"

namespace Dravik::Notifications {

bool QuestsNotificationsGroup::IsCanBeScheduled(const app::DateTime& time) const {
    const app::DateTime slotDate = NotificationCalendar::Date(time);
    for (const std::string& id : _quests.QuestsCollectionIds()) {
        if (!_quests.IsActive(id)) {
            continue;
        }
        const std::vector<EQuestState> states = _quests.GetQuestStates(id);
        const bool hasAvailable = std::ranges::find(states, EQuestState::AVAILABLE) != states.end();
        // The slot's date is compared with the full reset time: after a reset on 5 May at 09:00, a
        // slot that evening fails and one on 6 May passes.
        const bool afterReset = slotDate > _quests.PreviousResetTime(id);
        if (hasAvailable || afterReset) {
            return true;
        }
    }
    return false;
}

}  // namespace Dravik::Notifications
