// Opens the wheel popup for a request placement (at most one at a time: a request while it is
// open only calls its completion), offers the spin tutorial, and re-lays an open wheel when the
// day changes. It does not test availability; its callers do. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "daily/lucky_wheel/config/ELuckyWheelRequestPlacement.h"
#include "daily/lucky_wheel/service/ILuckyWheelPopup.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardsDailyOrderService;
class LuckyWheelSpinTutorialStarter;
class WheelSpinsFreeResetService;

class LuckyWheelService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<LuckyWheelRewardsDailyOrderService&, Menu::IGamePopupDiSpawnService&,
                                        WheelSpinsFreeResetService&, LuckyWheelSpinTutorialStarter&>;
    LuckyWheelService(LuckyWheelRewardsDailyOrderService& order, Menu::IGamePopupDiSpawnService& popups,
                      WheelSpinsFreeResetService& reset, LuckyWheelSpinTutorialStarter& tutorial);
    LuckyWheelService(const LuckyWheelService&) = delete;
    LuckyWheelService& operator=(const LuckyWheelService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The popup spawned last is still alive.
    [[nodiscard]] bool IsPopupOpen() const;
    // Spawns and shows the popup with today's sectors; completed (may be empty) runs after
    // PopupClosed. While a popup is open, or when none could be spawned, completed runs at once.
    void ShowLuckyWheelPopup(ELuckyWheelRequestPlacement placement, std::function<void()> completed = {});
    // Today's sectors in wheel order.
    [[nodiscard]] LuckyWheelSectors CollectSectors() const;

    // The placement text.
    platform::Event<const std::string&> PopupShown;
    platform::Event<> PopupClosed;

private:
    void OnPopupHidden();
    void OnDailyReset();

    LuckyWheelRewardsDailyOrderService& _order;
    Menu::IGamePopupDiSpawnService& _popups;
    WheelSpinsFreeResetService& _reset;
    LuckyWheelSpinTutorialStarter& _tutorial;
    platform::Ref<platform::Popup> _luckyWheelPopup;
    ILuckyWheelPopup* _popupView = nullptr;
    std::function<void()> _popupHiddenCallback;
    platform::SubscriptionId _dailyReset = 0;
};

}  // namespace brevok::App::LuckyWheel
