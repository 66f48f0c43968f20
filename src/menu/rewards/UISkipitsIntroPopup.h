// The popup that presents the skip currency and gives one unit: a claim earns it (silently, shown
// when it lands on the counter), flies it to the counter and then hides the popup. However the
// popup closes (its claim, the back key, anything else hiding or removing it), it completes once,
// telling whether the unit was claimed. Parts: a Popup on the same object, "panel/claim" (button),
// "panel/icon" (where the token starts).
#pragma once

#include <functional>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class Popup;
}  // namespace platform

namespace brevok::Menu {

class IMenuWallet;
class UIFXPlayer;

class UISkipitsIntroPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UISkipitsIntroPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(UIFXPlayer& fxPlayer, IMenuWallet& currencies);

    // Shows the popup; completed(claimed) is called once when it is done.
    void Show(std::function<void(bool claimed)> completed);
    void ChangeInteractableState(bool activeState);

protected:
    void OnDisable() override { Complete(); }
    void OnDestroy() override;

private:
    void OnRewardButtonClicked();
    void Complete();

    UIFXPlayer* _uifxPlayer = nullptr;
    IMenuWallet* _currencies = nullptr;
    platform::Ref<platform::Popup> _popup;
    platform::Ref<platform::Button> _rewardButton;
    platform::Ref<platform::CanvasGroup> _graphicRaycaster;
    std::function<void(bool)> _completed;
    bool _claimed = false;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _hiding = 0;
};

}  // namespace brevok::Menu
