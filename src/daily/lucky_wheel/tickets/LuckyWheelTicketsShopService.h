// Opens the mini shop for wheel tickets when the player runs short, without waiting for it.
// Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {
class IMiniShopPopupController;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelTicketsShopService final {
public:
    using Inject = platform::di::Inject<MiniShop::IMiniShopPopupController&>;
    explicit LuckyWheelTicketsShopService(MiniShop::IMiniShopPopupController& miniShop)
        : _miniShop(miniShop) {}
    LuckyWheelTicketsShopService(const LuckyWheelTicketsShopService&) = delete;
    LuckyWheelTicketsShopService& operator=(const LuckyWheelTicketsShopService&) = delete;

    // Asks the mini shop to show "Wheel_Spin" (a failure is logged), then raises TicketsShopRequested.
    void ShowTicketsShop();

    platform::Event<> TicketsShopRequested;

private:
    MiniShop::IMiniShopPopupController& _miniShop;
};

}  // namespace brevok::App::LuckyWheel
