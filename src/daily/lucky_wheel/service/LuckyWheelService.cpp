/*
 * Keeps one popup and its view as a pair, from spawn to hide. ShowLuckyWheelPopup stores the pair
 * and the caller's completion, then hands the view a callback into OnPopupHidden, which clears the
 * state before telling anyone. The reset subscription lives from Initialize to Dispose and reaches
 * the view only after IsPopupOpen.
 */
#include "daily/lucky_wheel/service/LuckyWheelService.h"

#include "daily/lucky_wheel/rewards/LuckyWheelRewardsDailyOrderService.h"
#include "daily/lucky_wheel/service/LuckyWheelSpinTutorialStarter.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "platform/ui/Popup.h"

namespace brevok::App::LuckyWheel {

LuckyWheelService::LuckyWheelService(LuckyWheelRewardsDailyOrderService& order,
                                     Menu::IGamePopupDiSpawnService& popups,
                                     WheelSpinsFreeResetService& reset,
                                     LuckyWheelSpinTutorialStarter& tutorial)
    : _order(order), _popups(popups), _reset(reset), _tutorial(tutorial) {}

void LuckyWheelService::Initialize() {
    _dailyReset = _reset.DailyResetHappened.Subscribe([this] { OnDailyReset(); });
}

void LuckyWheelService::Dispose() {
    _reset.DailyResetHappened.Unsubscribe(_dailyReset);
    _dailyReset = 0;
}

// _popupView is a raw pointer that says nothing about the popup's lifetime, so the Ref is tested
// with it before the view is used.
bool LuckyWheelService::IsPopupOpen() const {
    return _luckyWheelPopup.IsAlive() && _popupView != nullptr;
}

LuckyWheelSectors LuckyWheelService::CollectSectors() const {
    LuckyWheelSectors sectors;
    const int count = _order.GetRewardsCount();
    sectors.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        sectors.push_back(&_order.GetRewardByOrderIndex(i));
    }
    return sectors;
}

void LuckyWheelService::ShowLuckyWheelPopup(ELuckyWheelRequestPlacement placement,
                                            std::function<void()> completed) {
    if (IsPopupOpen()) {
        if (completed) {
            completed();
        }
        return;
    }
    platform::Popup* popup = _popups.SpawnPopup(ILuckyWheelPopup::POPUP_NAME, true);
    ILuckyWheelPopup* view =
        popup != nullptr ? popup->GetGameObject().GetComponent<ILuckyWheelPopup>() : nullptr;
    // A failed spawn and a popup without the component end alike: completed still runs, while the
    // stored state and both events stay untouched.
    if (view == nullptr) {
        platform::Log::Error("LuckyWheelService", "ShowLuckyWheelPopup",
                             std::string(ILuckyWheelPopup::POPUP_NAME) + " could not be made");
        if (completed) {
            completed();
        }
        return;
    }
    // The pair and the completion are stored before Show, so a hide reported from inside Show
    // would find them in place.
    _luckyWheelPopup = popup;
    _popupView = view;
    const std::string placementText(LuckyWheelRequestPlacementExtensions::ToText(placement));
    _popupHiddenCallback = std::move(completed);
    view->Show(CollectSectors(), placementText, [this] { OnPopupHidden(); });
    _tutorial.TryStart({}, {});
    PopupShown.Invoke(placementText);
}

void LuckyWheelService::OnPopupHidden() {
    // Cleared before the event and the completion, so IsPopupOpen already answers false to both.
    _popupView = nullptr;
    _luckyWheelPopup.Reset();
    PopupClosed.Invoke();
    if (_popupHiddenCallback) {
        // Moved out and emptied before the call, because the completion may open the wheel again
        // and store a new callback that a later clear would wipe.
        auto callback = std::move(_popupHiddenCallback);
        _popupHiddenCallback = nullptr;
        callback();
    }
}

void LuckyWheelService::OnDailyReset() {
    if (IsPopupOpen()) {
        _popupView->UpdatePopup(CollectSectors());
    }
}

}  // namespace brevok::App::LuckyWheel
