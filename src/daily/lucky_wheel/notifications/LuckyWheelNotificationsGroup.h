// The wheel's reminder: planned only for a slot at which a spin or a claim will be waiting, that
// is while the wheel is available and a spin can be paid or a free claim waits, or for a slot after
// the next daily reset, when the day's claims come back.
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"

namespace brevok::App::LuckyWheel {

class LuckyWheelAvailableStateProvider;
class WheelSpinsCurrencyController;
class WheelSpinsFreeResetService;
class WheelTicketsDailyService;

class LuckyWheelNotificationsGroupConfig final
    : public Dravik::Notifications::BaseGameNotificationGroupConfig {};

class LuckyWheelNotificationsGroup final
    : public Dravik::Notifications::BaseGameNotificationsGroup<LuckyWheelNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IGameNotificationsGroup>;
    using Inject =
        platform::di::Inject<std::shared_ptr<LuckyWheelNotificationsGroupConfig>, platform::Localization&,
                             WheelSpinsCurrencyController&, WheelTicketsDailyService&,
                             WheelSpinsFreeResetService&, LuckyWheelAvailableStateProvider&>;
    LuckyWheelNotificationsGroup(std::shared_ptr<LuckyWheelNotificationsGroupConfig> config,
                                 platform::Localization& localization, WheelSpinsCurrencyController& currency,
                                 WheelTicketsDailyService& tickets, WheelSpinsFreeResetService& reset,
                                 LuckyWheelAvailableStateProvider& availability)
        : BaseGameNotificationsGroup(std::move(config), localization),
          _currency(currency),
          _tickets(tickets),
          _reset(reset),
          _availability(availability) {}

    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    WheelSpinsCurrencyController& _currency;
    WheelTicketsDailyService& _tickets;
    WheelSpinsFreeResetService& _reset;
    LuckyWheelAvailableStateProvider& _availability;
};

using LuckyWheelNotificationsGroupInstaller =
    Dravik::Notifications::GameNotificationsGroupInstaller<LuckyWheelNotificationsGroup>;

}  // namespace brevok::App::LuckyWheel
