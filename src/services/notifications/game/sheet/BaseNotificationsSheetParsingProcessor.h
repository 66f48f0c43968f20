// Copies the sheet "groups" into the group configs: per row, in order, the config of the row's id
// takes the row's flags, text pairs and icons. A row without text pairs is skipped silently; a row
// whose id has no config is skipped with a warning. Completes at once, always with true. Which
// config answers an id is the concrete processor's.
#pragma once

#include <string>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "services/notifications/game/groups/BaseGameNotificationGroupConfig.h"
#include "services/notifications/game/sheet/NotificationsSheetContainer.h"

namespace Dravik::Notifications {

class BaseNotificationsSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<NotificationsSheetContainer> {
public:
    platform::Task<bool> TryProcess(NotificationsSheetContainer& container) override;

protected:
    // The config of group id, or null.
    [[nodiscard]] virtual BaseGameNotificationGroupConfig* GetGroupConfig(const std::string& id) = 0;

private:
    void ParseGroup(const GroupsNotificationsSheet::Row& row);
};

}  // namespace Dravik::Notifications
