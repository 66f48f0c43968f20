/*
 * Builds the notification for both uses in the group template, the drawn pair and the full list,
 * which differ only in the text pair they pass in.
 */
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"

#include "services/notifications/game/GameNotificationRawData.h"

namespace Dravik::Notifications::detail {

NotificationData MakeGroupNotification(const BaseGameNotificationGroupConfig& config,
                                       const BaseGameNotificationGroupConfig::TextsConfig& texts,
                                       const platform::Localization& localization) {
    // GetIcons returns copies, so moving the names out below leaves the shared config intact for
    // the next notification.
    auto [smallIcon, largeIcon] = config.GetIcons();
    NotificationData data;
    data.title = localization.Translate(texts.TitleLocalizedString);
    data.body = localization.Translate(texts.BodyLocalizedString);
    data.rawData = GameNotificationRawData{config.NotificationType()}.ToJson();
    data.smallIcon = std::move(smallIcon);
    data.largeIcon = std::move(largeIcon);
    data.reschedule = false;
    return data;
}

}  // namespace Dravik::Notifications::detail
