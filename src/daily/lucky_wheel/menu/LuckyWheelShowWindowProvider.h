// The wheel's window of the main-menu queue ("roulette_v1"). It shows the wheel once per player
// when the activation level is reached (placement TRIGGERED, remembered in the store), and once per
// app run when a spin or a free claim waits (AUTOSTART, not after a TRIGGERED show of the same run).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "daily/lucky_wheel/config/ELuckyWheelRequestPlacement.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "platform/di/Inject.h"

namespace brevok::App::LuckyWheel {

class LuckyWheelAvailableStateProvider;
class LuckyWheelService;
class LuckyWheelShowDataProvider;
class WheelSpinsCurrencyController;
class WheelTicketsDailyService;

class LuckyWheelShowWindowProvider final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<LuckyWheelAvailableStateProvider&, LuckyWheelService&,
                                        LuckyWheelShowDataProvider&, WheelSpinsCurrencyController&,
                                        WheelTicketsDailyService&>;
    LuckyWheelShowWindowProvider(LuckyWheelAvailableStateProvider& availability, LuckyWheelService& service,
                                 LuckyWheelShowDataProvider& showData, WheelSpinsCurrencyController& currency,
                                 WheelTicketsDailyService& tickets);
    LuckyWheelShowWindowProvider(const LuckyWheelShowWindowProvider&) = delete;
    LuckyWheelShowWindowProvider& operator=(const LuckyWheelShowWindowProvider&) = delete;

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

    // Whether the show conditions hold now, and the placement they give (NONE when they do not).
    [[nodiscard]] std::pair<bool, ELuckyWheelRequestPlacement> IsReadyToShow() const;

private:
    [[nodiscard]] std::pair<bool, ELuckyWheelRequestPlacement> IsFitsAllConditions() const;

    LuckyWheelAvailableStateProvider& _availability;
    LuckyWheelService& _service;
    LuckyWheelShowDataProvider& _showData;
    WheelSpinsCurrencyController& _currency;
    WheelTicketsDailyService& _tickets;
    std::string _windowOrderId;
    bool _needShowOnLaunch = true;
};

}  // namespace brevok::App::LuckyWheel
