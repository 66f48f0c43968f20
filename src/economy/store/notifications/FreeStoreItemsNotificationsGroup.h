// The free store items reminder: schedulable once the store is unlocked (the player's level at
// least the UI remote value "ui_unlock_menu_store_from_level") while the "Hard" extra item at the
// slot time costs nothing.
#pragma once

#include "battle/progress/ILevelProvider.h"
#include "economy/store/ExtraItemsService.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"

namespace brevok::Store {

class FreeStoreItemsNotificationsGroupConfig final
    : public Dravik::Notifications::BaseGameNotificationGroupConfig {};

class FreeStoreItemsNotificationsGroup final
    : public Dravik::Notifications::BaseGameNotificationsGroup<FreeStoreItemsNotificationsGroupConfig> {
public:
    // The extra-items group whose free item the reminder is about.
    static constexpr const char* ExtraItemsGroupId = "Hard";

    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IGameNotificationsGroup>;
    using Inject =
        platform::di::Inject<std::shared_ptr<FreeStoreItemsNotificationsGroupConfig>, platform::Localization&,
                             Gameplays::ILevelProvider&, Menu::UIRemoteConfigs&, ExtraItemsService&>;
    FreeStoreItemsNotificationsGroup(std::shared_ptr<FreeStoreItemsNotificationsGroupConfig> config,
                                     platform::Localization& localization, Gameplays::ILevelProvider& level,
                                     Menu::UIRemoteConfigs& remoteConfigs, ExtraItemsService& extraItems)
        : BaseGameNotificationsGroup(std::move(config), localization),
          _level(level),
          _remoteConfigs(remoteConfigs),
          _extraItems(extraItems) {}

    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    Gameplays::ILevelProvider& _level;
    Menu::UIRemoteConfigs& _remoteConfigs;
    ExtraItemsService& _extraItems;
};

using FreeStoreItemsNotificationsGroupInstaller =
    Dravik::Notifications::GameNotificationsGroupInstaller<FreeStoreItemsNotificationsGroup>;

}  // namespace brevok::Store
