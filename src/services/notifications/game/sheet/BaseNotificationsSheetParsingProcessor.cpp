/*
 * Applies each sheet row to the config object that the bound group also reads, so new texts and
 * flags take effect without rebuilding the group. The concrete processor's lookup links a row to
 * its config.
 */
#include "services/notifications/game/sheet/BaseNotificationsSheetParsingProcessor.h"

#include <vector>

#include "platform/core/Log.h"

namespace Dravik::Notifications {

platform::Task<bool> BaseNotificationsSheetParsingProcessor::TryProcess(
    NotificationsSheetContainer& container) {
    for (const GroupsNotificationsSheet::Row& row : container.groups) {
        ParseGroup(row);
    }
    co_return true;
}

void BaseNotificationsSheetParsingProcessor::ParseGroup(const GroupsNotificationsSheet::Row& row) {
    // Must come before SetBalance, which asserts that there is at least one pair.
    if (row.elements.empty()) {
        return;
    }
    BaseGameNotificationGroupConfig* config = GetGroupConfig(row.Id);
    if (config == nullptr) {
        platform::Log::Warning("BaseNotificationsSheetParsingProcessor", "ParseGroup",
                               "Group config with id '" + row.Id + "' not found");
        return;
    }
    std::vector<BaseGameNotificationGroupConfig::TextsConfig> texts;
    texts.reserve(row.elements.size());
    for (const GroupsNotificationsSheet::Elem& elem : row.elements) {
        texts.push_back({elem.message.title, elem.message.body});
    }
    // Replaces the earlier values whole, so if two rows share an id, the later one wins.
    config->SetBalance(row.has_condition, row.can_be_in_row, row.can_be_in_same_day, std::move(texts),
                       {row.icons.small, row.icons.large});
}

}  // namespace Dravik::Notifications
