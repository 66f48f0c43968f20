// The wheel popup's three buttons. A spin tap, while the buttons are active and no spin runs,
// takes the free claim when one waits (cost type FREE, else WHEEL_TICKET) and, with tickets enough
// for a spin, raises SpinRequested; with too few it opens the tickets shop instead and no spin
// starts. Nothing is claimed or spent by a tap that cannot start a spin, and the tickets themselves
// are spent by the spin it starts. The get-tickets tap opens the tickets shop (while active); the
// skip tap raises SkipSpinRequested at any time.
// Template fields: spinButton, getTicketsButton, skipButton, popup.
#pragma once

#include <functional>

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace brevok::LuckyWheel {
class LuckyWheelTicketsShopService;
class WheelSpinsCurrencyController;
class WheelTicketsDailyService;
}  // namespace brevok::LuckyWheel

namespace brevok::LuckyWheel::UI {

class UILuckyWheelPopup;

class UILuckyWheelButtonsController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(WheelSpinsCurrencyController& currency, WheelTicketsDailyService& tickets,
                   LuckyWheelTicketsShopService& ticketsShop);

    void SetActive(bool active) { _isButtonsActive = active; }
    [[nodiscard]] bool IsActive() const { return _isButtonsActive; }

    // The taps, as the buttons call them.
    void OnSpinClicked();
    void OnGetTicketsClicked();
    void OnSkipClicked();

    // The cost type the spin is paid with.
    platform::Event<app::ECostType> SpinRequested;
    platform::Event<> SkipSpinRequested;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsSpinRunning() const;

    platform::Ref<platform::Button> _spinButton;
    platform::Ref<platform::Button> _getTicketsButton;
    platform::Ref<platform::Button> _skipButton;
    platform::Ref<UILuckyWheelPopup> _popup;
    WheelSpinsCurrencyController* _currency = nullptr;
    WheelTicketsDailyService* _tickets = nullptr;
    LuckyWheelTicketsShopService* _ticketsShop = nullptr;
    bool _isButtonsActive = false;
    platform::SubscriptionId _spinClicked = 0;
    platform::SubscriptionId _getTicketsClicked = 0;
    platform::SubscriptionId _skipClicked = 0;
};

}  // namespace brevok::LuckyWheel::UI
