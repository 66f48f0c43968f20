// The start popup ("RegionRushStartPopup"): the stage's art, name, number and countdown, and the
// start button that starts the stage. Completes true on start, false when closed or hidden from
// outside. Close and back do nothing until the intro animations have played, and nothing at all
// until the player's first started stage has ended. A daily reset while it is open refreshes its art.
// Template fields: startButton, closeButton, popupAnalyticsHandler, animators (views whose show is
// the intro), widgets.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/region_rush/ui/UIBaseRegionRushPopup.h"

namespace platform {
class Button;
class Popup;
class View;
}  // namespace platform
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}
namespace brevok::RegionRush {
class RegionRushProvider;
class RegionRushStartStateController;
class RegionRushTutorialStateService;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

class UIRegionRushCloseButtonWithBackButton;

class UIRegionRushStartPopup final : public UIBaseRegionRushPopup {
public:
    static constexpr std::string_view POPUP_NAME = "RegionRushStartPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, RegionRushStartStateController& startState,
                   RegionRushTutorialStateService& tutorial);

    void Show(std::string_view placement, std::function<void(bool)> completed) override;
    void Hide() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnShowFinished();
    void OnIntroPlayed();
    void OnHidden();
    void OnStartClicked();
    void OnCloseRequested();
    void Close(bool result, std::string_view placement);
    [[nodiscard]] bool IsIntroPlaying() const;
    void ForEachWidget(void (UIBaseRegionRushWidget::*call)());

    platform::Ref<platform::Button> _startButton;
    platform::Ref<UIRegionRushCloseButtonWithBackButton> _closeButton;
    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _popupAnalyticsHandler;
    std::vector<platform::Ref<platform::View>> _animators;
    std::vector<platform::Ref<UIBaseRegionRushWidget>> _widgets;

    platform::Ref<platform::Popup> _popup;
    RegionRushProvider* _regionRushProvider = nullptr;
    RegionRushStartStateController* _startStateController = nullptr;
    RegionRushTutorialStateService* _tutorialStateService = nullptr;
    std::function<void(bool)> _completed;
    bool _waitingForIntro = false;
    bool _listensToClose = false;
    platform::SubscriptionId _startClicked = 0;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _closeRequested = 0;
    platform::SubscriptionId _resetTimer = 0;
};

}  // namespace brevok::RegionRush::UI
