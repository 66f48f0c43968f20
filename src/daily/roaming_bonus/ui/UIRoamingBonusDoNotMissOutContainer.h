// The panel that a close of an ad group opens: it offers the ad once more. Its close button
// finishes with false, its ad button's success with true; the result is reported once and the
// panel hides. Template fields: container (a view), closeButton, adButton, canvasGroup.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class View;
}  // namespace platform
namespace brevok::Menu {
class UICommonGetRewardByAdWithSkipitsButtonWidget;
}

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusDoNotMissOutContainer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void Show(std::function<void(bool)> completed);
    [[nodiscard]] bool IsShowing() const { return static_cast<bool>(_completed); }

protected:
    void OnDestroy() override;

private:
    void Finish(bool result);
    void RemoveHandlers();

    platform::Ref<platform::View> _container;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<Menu::UICommonGetRewardByAdWithSkipitsButtonWidget> _adButton;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    std::function<void(bool)> _completed;
    platform::SubscriptionId _closeClicked = 0;
    platform::SubscriptionId _adIssued = 0;
};

}  // namespace brevok::RoamingBonus::UI
