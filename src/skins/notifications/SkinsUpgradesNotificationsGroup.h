// The skins upgrade reminder: schedulable while some unlocked skin the player has a card of can be
// upgraded; the slot time is not looked at.
#pragma once

#include <vector>

#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Skins {

class SkinsUpgradesNotificationsGroupConfig final
    : public Dravik::Notifications::BaseGameNotificationGroupConfig {};

class SkinsUpgradesNotificationsGroup final
    : public Dravik::Notifications::BaseGameNotificationsGroup<SkinsUpgradesNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IGameNotificationsGroup>;
    using Inject = platform::di::Inject<std::shared_ptr<SkinsUpgradesNotificationsGroupConfig>,
                                        platform::Localization&, SkinsFilterService&>;
    SkinsUpgradesNotificationsGroup(std::shared_ptr<SkinsUpgradesNotificationsGroupConfig> config,
                                    platform::Localization& localization, SkinsFilterService& filter)
        : BaseGameNotificationsGroup(std::move(config), localization), _filter(filter) {}

    // The skins the reminder is about: available, unlocked, with a card, upgradable.
    [[nodiscard]] static Quenby::SkinSystem::Filter UpgradableSkinsFilter();

    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    SkinsFilterService& _filter;
    // Reused between calls.
    mutable std::vector<const BrevokSkin*> _skins;
};

using SkinsUpgradesNotificationsGroupInstaller =
    Dravik::Notifications::GameNotificationsGroupInstaller<SkinsUpgradesNotificationsGroup>;

}  // namespace brevok::Skins
