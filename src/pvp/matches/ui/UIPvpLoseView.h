// The PvP lose screen: on show the consolation soft (counted up from 0) and the stars lost (zero or
// below, written without a plus) appear and are granted, and taken, at once; continue asks for the
// interstitial and leaves for the menu. Fields: rewardText, rewardTextAnimation, rewardTextFormat,
// rewardStarsText, rewardStarsTextAnimation, rewardStarsTextFormat, continueButton,
// continueContainerAnimation (optional), panelsToHideWhenInvisible (paths).
#pragma once

#include <string>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/matches/flow/PvpLoseScreenController.h"

namespace platform {
class Button;
class Text;
class View;
}  // namespace platform
namespace brevok::UIKit {
class TextDigitUIElementAnimation;
class UIContainerAnimation;
}  // namespace brevok::UIKit

namespace brevok::Pvp {
class PvpResultScreens;
}

namespace brevok::Pvp::UI {

class UIPvpLoseView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpResultScreens& screens);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void OnHideFinished();
    void OnContinueClicked();
    void SetPanelsActive(bool active);

    platform::Ref<platform::Text> _rewardText;
    platform::Ref<UIKit::TextDigitUIElementAnimation> _rewardTextAnimation;
    std::string _rewardTextFormat = "+{0} <sprite=0>";
    platform::Ref<platform::Text> _rewardStarsText;
    platform::Ref<UIKit::TextDigitUIElementAnimation> _rewardStarsTextAnimation;
    std::string _rewardStarsTextFormat = "{0} <sprite=0>";
    platform::Ref<platform::Button> _continueButton;
    platform::Ref<UIKit::UIContainerAnimation> _continueContainerAnimation;
    std::vector<std::string> _panelsToHideWhenInvisible;

    PvpResultScreens* _screens = nullptr;
    PvpLoseScreenController* _pvpLoseScreenController = nullptr;
    platform::Ref<platform::View> _view;
    PvpLoseScreenController::RewardsData _current;
    bool _wasShown = false;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hidden = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Pvp::UI
