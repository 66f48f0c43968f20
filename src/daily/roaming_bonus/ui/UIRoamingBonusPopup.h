// The drone's reward popup ("UIRoamingBonusPopup"): the offered group's rewards and its collect
// buttons; for an ad group also a close button that opens the do-not-miss-out panel first. It
// reports exactly one result: true when collected, false when closed without (also when hidden from
// outside). Granting is the caller's. The popup forwards its four show and hide moments to its
// widgets in order. Template fields: doNotMissOutContainer, rewardsController, collectButtons,
// closeButton, widgets.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}
namespace brevok::UIKit {
class BaseUIWidget;
}
namespace brevok::RoamingBonus {
class RoamingBonusDefinition;
}

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusCloseButton;
class UIRoamingBonusCollectButtonsController;
class UIRoamingBonusDoNotMissOutContainer;
class UIRoamingBonusRewardsController;

class UIRoamingBonusPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIRoamingBonusPopup";
    static void Register(platform::ComponentRegistry& registry);

    // A cost type other than FREE or ADS is std::out_of_range, and nothing is shown.
    void Show(const RoamingBonusDefinition& definition, std::function<void(bool)> completed);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Finish(bool collected);
    void Unsubscribe();
    template <class Hook>
    void ForEachWidget(Hook hook);

    platform::Ref<UIRoamingBonusDoNotMissOutContainer> _doNotMissOut;
    platform::Ref<UIRoamingBonusRewardsController> _rewardsController;
    platform::Ref<UIRoamingBonusCollectButtonsController> _collectButtons;
    platform::Ref<UIRoamingBonusCloseButton> _closeButton;
    std::vector<platform::Ref<UIKit::BaseUIWidget>> _widgets;

    platform::Ref<platform::Popup> _popup;
    std::function<void(bool)> _completed;
    std::vector<std::pair<int, platform::SubscriptionId>> _popupHooks;
    platform::SubscriptionId _issued = 0;
    platform::SubscriptionId _closeRequested = 0;
};

}  // namespace brevok::RoamingBonus::UI
