// The wheel popup's three buttons. A spin tap counts only while the buttons are active and no spin
// runs: that is checked before anything is claimed or spent. Then the spin transaction takes the
// free claim when one waits and pays, picks and grants one spin in one commit, and SpinRequested
// carries the result to the popup; with too few tickets it opens the tickets shop instead and no
// spin starts. The get-tickets tap opens the tickets shop (while active); the skip tap raises
// SkipSpinRequested at any time.
// Template fields: spinButton, getTicketsButton, skipButton, popup.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace brevok::App::LuckyWheel {
class LuckyWheelSpinTransaction;
class LuckyWheelTicketsShopService;
struct LuckyWheelSpinResult;
}  // namespace brevok::App::LuckyWheel

namespace brevok::App::LuckyWheel::UI {

class UILuckyWheelPopup;

class UILuckyWheelButtonsController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(LuckyWheelSpinTransaction& spinTransaction, LuckyWheelTicketsShopService& ticketsShop);

    void SetActive(bool active) { _isButtonsActive = active; }
    [[nodiscard]] bool IsActive() const { return _isButtonsActive; }

    // The taps, as the buttons call them.
    void OnSpinClicked();
    void OnGetTicketsClicked();
    void OnSkipClicked();

    // The spin just paid and granted (its sector, position, cost type and rewards).
    platform::Event<const LuckyWheelSpinResult&> SpinRequested;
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
    LuckyWheelSpinTransaction* _spinTransaction = nullptr;
    LuckyWheelTicketsShopService* _ticketsShop = nullptr;
    bool _isButtonsActive = false;
    platform::SubscriptionId _spinClicked = 0;
    platform::SubscriptionId _getTicketsClicked = 0;
    platform::SubscriptionId _skipClicked = 0;
};

}  // namespace brevok::App::LuckyWheel::UI
