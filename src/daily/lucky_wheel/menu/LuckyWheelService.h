// Opens the wheel's popup for a request placement and keeps it in step with the day: at most one
// popup lives at a time, and a request while it lives only calls its completion. Opening lays out
// the day's sectors, offers the spin tutorial and raises PopupShown with the placement text; the
// popup's hide raises PopupClosed, then calls the caller's completion. A daily reset while the
// popup lives re-lays it (after a running spin). Availability is the callers' to test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "daily/lucky_wheel/config/ELuckyWheelRequestPlacement.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::LuckyWheel {

class LuckyWheelRewardConfig;
class LuckyWheelRewardsDailyOrderService;
class LuckyWheelSpinTutorialStarter;
class WheelSpinsFreeResetService;
namespace UI {
class UILuckyWheelPopup;
}

class LuckyWheelService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<LuckyWheelRewardsDailyOrderService&, Menu::IGamePopupDiSpawnService&,
                                        WheelSpinsFreeResetService&, LuckyWheelSpinTutorialStarter&>;
    LuckyWheelService(LuckyWheelRewardsDailyOrderService& dailyOrder, Menu::IGamePopupDiSpawnService& popups,
                      WheelSpinsFreeResetService& freeReset, LuckyWheelSpinTutorialStarter& tutorialStarter);
    LuckyWheelService(const LuckyWheelService&) = delete;
    LuckyWheelService& operator=(const LuckyWheelService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Shows the popup for placement; completion (may be empty) runs after PopupClosed, or at once
    // when a popup is already open or none could be spawned.
    void ShowLuckyWheelPopup(ELuckyWheelRequestPlacement placement, std::function<void()> completion = {});
    // True while the last spawned popup still lives.
    [[nodiscard]] bool IsPopupOpen() const;
    // The live popup, or null.
    [[nodiscard]] UI::UILuckyWheelPopup* Popup() const;

    // The placement text.
    platform::Event<const std::string&> PopupShown;
    platform::Event<> PopupClosed;

private:
    [[nodiscard]] std::vector<const LuckyWheelRewardConfig*> CollectSectors() const;
    void OnPopupHidden();

    LuckyWheelRewardsDailyOrderService& _dailyOrder;
    Menu::IGamePopupDiSpawnService& _popups;
    WheelSpinsFreeResetService& _freeReset;
    LuckyWheelSpinTutorialStarter& _tutorialStarter;
    platform::Ref<UI::UILuckyWheelPopup> _luckyWheelPopup;
    std::function<void()> _popupHiddenCallback;
    platform::SubscriptionId _dailyReset = 0;
};

}  // namespace brevok::LuckyWheel
