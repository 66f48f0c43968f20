// What the quests group reads of the quests: the collection ids (daily, weekly...), whether a
// collection is active, the states of its quests and when its reset timer last fired. The quests
// feature implements it over its own services; until it does, a source with no collections is
// bound and the group is never schedulable.
#pragma once

#include <string>
#include <vector>

#include "app/time/DateTime.h"

namespace Dravik::Notifications {

enum class EQuestState { NONE = 0, AVAILABLE = 20, COMPLETED = 40, COLLECTED = 50 };

class IQuestsNotificationsSource {
public:
    virtual ~IQuestsNotificationsSource() = default;
    // The quest collection ids, in their container's order.
    [[nodiscard]] virtual std::vector<std::string> QuestsCollectionIds() const = 0;
    // False for an unknown id.
    [[nodiscard]] virtual bool IsActive(const std::string& collectionId) const = 0;
    // The states of the collection's quests; empty for an unknown id.
    [[nodiscard]] virtual std::vector<EQuestState> GetQuestStates(const std::string& collectionId) const = 0;
    // The local date-time of the collection's last reset.
    [[nodiscard]] virtual app::DateTime PreviousResetTime(const std::string& collectionId) const = 0;
};

}  // namespace Dravik::Notifications
