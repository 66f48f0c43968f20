// The leaderboard popup ("RegionRushLeaderboardPopup"): the stage as a road with one car per racer.
// Completes true on the claim, false when closed or hidden from outside; the callback runs once,
// right after the hide starts. The conductor (UIRegionRushControllerWidget) plays the cases:
//   A levels won, stage running: the player's car drives up;
//   B levels won, stage complete: the car drives to the finish, fades out, then the claim fades in;
//   C complete earlier, not claimed: the claim at once, no player car;
//   D neither: the cars stand.
// Template fields: leaderboardCollectRewardsController, closeButtonWidget, popupAnalyticsHandler,
// widgets; conductor: entitiesController, rewardsController, carMoveAnimationDuration,
// collectRewardsFadeAnimationDuration, firstPlaceNotifierAnimationDuration.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "pvp/region_rush/ui/UIBaseRegionRushPopup.h"

namespace platform {
class Button;
class CanvasGroup;
class Popup;
}  // namespace platform
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}
namespace brevok::Menu {
class BackButtonWrapper;
}
namespace brevok::RegionRush {
class IRegionRushPopupController;
class RegionRushLeaderboardController;
class RegionRushProvider;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

class UIRegionRushLeaderboardEntitiesController;

// The claim. Template fields: claimButton, canvasGroup.
class UIRegionRushLeaderboardCollectRewardsController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void ChangeActiveState(bool active);
    void ChangeInteractableState(bool interactable);
    void ShowAnimated(float duration);
    [[nodiscard]] bool IsInteractable() const;

    platform::Event<> RewardButtonClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _claimButton;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Tween _fade;
    platform::SubscriptionId _clicked = 0;
};

// The close: shown once the popup is fully shown while no stage rewards wait; a press (button or
// back, back only while shown) raises CloseRequested unless the rules popup is open. Template
// fields: closeButton, canvasGroup.
class UIRegionRushLeaderboardCloseButtonWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, IRegionRushPopupController& popups,
                   Menu::BackButtonWrapper& back);
    void OnShowRequested() override;
    void OnShown() override;

    platform::Event<> CloseRequested;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Press();
    void ListenToBack(bool listen);

    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    RegionRushProvider* _regionRushProvider = nullptr;
    IRegionRushPopupController* _regionRushPopupController = nullptr;
    Menu::BackButtonWrapper* _backButton = nullptr;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _back = 0;
};

// What the conductor does for the race's two facts (the stage's rewards can be collected; the player
// won levels since the board was last seen): cases A to D above.
struct RegionRushLeaderboardCase {
    bool ClaimAtShowStart = false;  // the claim shown and interactable at once (C)
    bool HidePlayer = false;        // the player's car hidden at once (C) or after its drive (B)
    bool DriveWhenShown = false;    // the player's car drives once shown (A, B)
    bool ClaimAfterDrive = false;   // the claim fades in after the drive (B)

    [[nodiscard]] static RegionRushLeaderboardCase For(bool collectable, bool untracked);
};

class UIRegionRushControllerWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, RegionRushLeaderboardController& leaderboard);
    void OnShowRequested() override;
    void OnShown() override;
    void OnHidden() override;

protected:
    void Update() override;

private:
    platform::Ref<UIRegionRushLeaderboardEntitiesController> _entitiesController;
    platform::Ref<UIRegionRushLeaderboardCollectRewardsController> _rewardsController;
    float _carMoveAnimationDuration = 0.8f;
    float _collectRewardsFadeAnimationDuration = 0.3f;
    float _firstPlaceNotifierAnimationDuration = 0.2f;
    RegionRushProvider* _regionRushProvider = nullptr;
    RegionRushLeaderboardController* _leaderboardController = nullptr;
    // Case B's wait for the drive before the claim fades in; ends with this component.
    float _claimWait = -1.0f;
};

class UIRegionRushLeaderboardPopup final : public UIBaseRegionRushPopup {
public:
    static constexpr std::string_view POPUP_NAME = "RegionRushLeaderboardPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show(std::string_view placement, std::function<void(bool)> completed) override;
    void Hide() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close(bool result, std::string_view placement);
    void ForEachWidget(void (UIBaseRegionRushWidget::*call)());

    platform::Ref<UIRegionRushLeaderboardCollectRewardsController> _leaderboardCollectRewardsController;
    platform::Ref<UIRegionRushLeaderboardCloseButtonWidget> _closeButtonWidget;
    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _popupAnalyticsHandler;
    std::vector<platform::Ref<UIBaseRegionRushWidget>> _widgets;

    platform::Ref<platform::Popup> _popup;
    std::function<void(bool)> _completed;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _claimed = 0;
    platform::SubscriptionId _closeRequested = 0;
};

}  // namespace brevok::RegionRush::UI
