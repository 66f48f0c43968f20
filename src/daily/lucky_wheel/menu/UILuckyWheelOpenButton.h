// The main menu's wheel button: shown while the wheel is available; its badge shows while a spin
// or a free claim waits; it counts down to the daily reset, or says "free" while a free claim
// waits; a tap opens the wheel (placement CLICK). It works once both injected and enabled.
// Template fields: showHideCanvasGroup, uiButton, notifierObject, timerWidget, timerTextObject,
// freeTextObject.
#pragma once

#include "menu/ui_kit/UIBaseSecondaryButton.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform
namespace app {
class DateTime;
}
namespace brevok::Store {
class UILocalizedTimerWidget;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelAvailableStateProvider;
class LuckyWheelService;
class WheelSpinsCurrencyController;
class WheelSpinsFreeResetService;
class WheelTicketsDailyService;

namespace UI {

class UILuckyWheelOpenButton final : public UIKit::UIBaseSecondaryButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(LuckyWheelAvailableStateProvider& availability, LuckyWheelService& service,
                   WheelSpinsFreeResetService& freeReset, WheelSpinsCurrencyController& currency,
                   WheelTicketsDailyService& tickets);

    void UpdateLuckyWheelButtonAvailability(bool isAvailable);
    void SetTimerData(const app::DateTime& time);
    [[nodiscard]] bool IsBadgeShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Enable();
    void Disable();
    void UpdateNotifier();

    platform::Ref<platform::Button> _uiButton;
    platform::Ref<platform::GameObject> _notifierObject;
    platform::Ref<Store::UILocalizedTimerWidget> _timerWidget;
    platform::Ref<platform::GameObject> _timerTextObject;
    platform::Ref<platform::GameObject> _freeTextObject;
    LuckyWheelAvailableStateProvider* _availability = nullptr;
    LuckyWheelService* _service = nullptr;
    WheelSpinsFreeResetService* _freeReset = nullptr;
    WheelSpinsCurrencyController* _currency = nullptr;
    WheelTicketsDailyService* _tickets = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _isWorking = false;
    platform::SubscriptionId _availableChanged = 0;
    platform::SubscriptionId _timerLaunched = 0;
    platform::SubscriptionId _amountChanged = 0;
    platform::SubscriptionId _claimsChanged = 0;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace UI
}  // namespace brevok::App::LuckyWheel
