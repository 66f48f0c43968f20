// A wheel-tickets source: the lucky wheel's daily ticket claim, taken right in the popup. The current
// step shows "freeButton" when free, else "adButton" (a reward button paid with an ad); "amountText"
// (parameter "VALUE") names the step's tickets. Once the day's steps are all claimed only
// "inactiveElements" show, with "inactiveTimer" counting down to the next reset. Listens to the
// claims from setup until disabled. Main thread only.
#pragma once

#include <vector>

#include "app/types/ECostType.h"
#include "economy/minishop/ui/UIBaseMiniShopSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace brevok::Menu {
class UIBaseGetRewardButtonWidget;
}

namespace brevok::Store {
class UILocalizedTimerWidget;
}

namespace brevok::MiniShop {

class IMiniShopWheelTickets;

class UIMiniShopWheelTicketsSource final : public UIBaseMiniShopSource {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IMiniShopWheelTickets& tickets) { _tickets = &tickets; }

    void OnSetup(const MiniShopSourceData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateView();
    void Claim(app::ECostType costType);
    void Unsubscribe();

    platform::Ref<platform::Button> _freeButton;
    platform::Ref<Menu::UIBaseGetRewardButtonWidget> _adButton;
    platform::Ref<platform::Text> _amountText;
    std::vector<platform::Ref<platform::GameObject>> _inactiveElements;
    platform::Ref<Store::UILocalizedTimerWidget> _inactiveTimer;
    IMiniShopWheelTickets* _tickets = nullptr;
    bool _isSubscribed = false;
    platform::SubscriptionId _freeClicked = 0;
    platform::SubscriptionId _adRewarded = 0;
    platform::SubscriptionId _claimsChanged = 0;
    platform::SubscriptionId _timerLaunched = 0;
};

}  // namespace brevok::MiniShop
