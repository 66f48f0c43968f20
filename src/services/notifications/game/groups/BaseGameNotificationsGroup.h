// The common body of every notification group over its config: the id and flags come from the
// config, the notification is a drawn text pair resolved in the current language, with the group's
// icons and raw data {"Type": <id>}, no badge and no reschedule. Each group decides
// IsCanBeScheduled. The config is shared with the container's binding, so the sheet's changes
// reach the group. Owned by the container.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Localization.h"
#include "services/notifications/game/groups/BaseGameNotificationGroupConfig.h"
#include "services/notifications/game/groups/IGameNotificationsGroup.h"

namespace Dravik::Notifications {

namespace detail {
// The notification of one text pair of config, its terms resolved by localization.
NotificationData MakeGroupNotification(const BaseGameNotificationGroupConfig& config,
                                       const BaseGameNotificationGroupConfig::TextsConfig& texts,
                                       const platform::Localization& localization);
}  // namespace detail

template <class TConfig>
class BaseGameNotificationsGroup : public IGameNotificationsGroup {
public:
    using Config = TConfig;

    BaseGameNotificationsGroup(std::shared_ptr<TConfig> config, platform::Localization& localization)
        : _config(std::move(config)), _localization(localization) {}
    BaseGameNotificationsGroup(const BaseGameNotificationsGroup&) = delete;
    BaseGameNotificationsGroup& operator=(const BaseGameNotificationsGroup&) = delete;

    [[nodiscard]] const std::string& Id() const override { return _config->NotificationType(); }
    [[nodiscard]] bool HasCondition() const override { return _config->HasCondition(); }
    [[nodiscard]] bool CanBeScheduledInRow() const override { return _config->CanBeScheduledInRow(); }
    [[nodiscard]] bool CanBeScheduledInOneDay() const override { return _config->CanBeScheduledInOneDay(); }

    [[nodiscard]] std::vector<NotificationData> GetAllNotificationsData() const override {
        std::vector<NotificationData> all;
        for (int i = 0; i < _config->TextsCount(); ++i) {
            all.push_back(
                detail::MakeGroupNotification(*_config, _config->GetTitleLocalizedString(i), _localization));
        }
        return all;
    }

    [[nodiscard]] NotificationData GetNotificationData(const app::DateTime&,
                                                       XorShiftRandom& random) const override {
        return detail::MakeGroupNotification(*_config, _config->GetTitleLocalizedString(random),
                                             _localization);
    }

private:
    std::shared_ptr<TConfig> _config;
    platform::Localization& _localization;
};

}  // namespace Dravik::Notifications
