// The processor of the sheet "groups" over the bound group configs: a row's id is the config's
// notification type. Made through the container for each reading.
#pragma once

#include <vector>

#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/sheet/BaseNotificationsSheetParsingProcessor.h"

namespace Dravik::Notifications {

class GroupsNotificationsSheetParsingProcessor final : public BaseNotificationsSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<std::vector<BaseGameNotificationGroupConfig*>>;
    explicit GroupsNotificationsSheetParsingProcessor(std::vector<BaseGameNotificationGroupConfig*> configs)
        : _configs(std::move(configs)) {}

protected:
    [[nodiscard]] BaseGameNotificationGroupConfig* GetGroupConfig(const std::string& id) override {
        for (BaseGameNotificationGroupConfig* config : _configs) {
            if (config->NotificationType() == id) {
                return config;
            }
        }
        return nullptr;
    }

private:
    std::vector<BaseGameNotificationGroupConfig*> _configs;
};

// The notifications sheet's parser (sheet id "notifications" in assets/balance/sheets.json).
using NotificationsCsvSheetParser =
    Quenby::BalanceSheets::CsvSheetParser<NotificationsSheetContainer,
                                          GroupsNotificationsSheetParsingProcessor>;

}  // namespace Dravik::Notifications
