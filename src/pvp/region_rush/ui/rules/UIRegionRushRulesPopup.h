// The rules popup ("RegionRushRulesPopup"): the race explained over the route. Opened for a claim
// (the leaderboard's collect request with rewards waiting) it draws the claimed stage, pulses its
// point, opens its chest and closes itself; otherwise it stays until the player closes it. Always
// completes true. Marks the rules as seen when shown. Template fields: closeButton,
// popupAnalyticsHandler, progressController. UIRegionRushOpenRulesButton opens it at any time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/region_rush/ui/UIBaseRegionRushPopup.h"

namespace platform {
class Button;
class Popup;
}  // namespace platform
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}
namespace brevok::RegionRush {
class IRegionRushPopupController;
class RegionRushLeaderboardRulesController;
class RegionRushProvider;
class RegionRushRulesController;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

class UIRegionRushCloseButtonWithBackButton;
class UIRegionRushProgressController;

class UIRegionRushRulesPopup final : public UIBaseRegionRushPopup {
public:
    static constexpr std::string_view POPUP_NAME = "RegionRushRulesPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushRulesController& rules, RegionRushProvider& provider,
                   RegionRushLeaderboardRulesController& leaderboardRules);

    void Show(std::string_view placement, std::function<void(bool)> completed) override;
    void Hide() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool CollectTest() const;
    void OnShown();
    void SetPlacement(std::string_view placement);
    void Close();

    platform::Ref<UIRegionRushCloseButtonWithBackButton> _closeButton;
    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _popupAnalyticsHandler;
    platform::Ref<UIRegionRushProgressController> _progressController;

    platform::Ref<platform::Popup> _popup;
    RegionRushRulesController* _regionRushRulesController = nullptr;
    RegionRushProvider* _regionRushProvider = nullptr;
    RegionRushLeaderboardRulesController* _regionRushLeaderboardRulesController = nullptr;
    std::function<void(bool)> _completed;
    std::string _placement;
    bool _closed = false;
    platform::SubscriptionId _closeRequested = 0;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hideFinished = 0;
};

// A press shows the rules popup (placement "click", no callback). Template field: button.
class UIRegionRushOpenRulesButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IRegionRushPopupController& popups) { _regionRushPopupController = &popups; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    IRegionRushPopupController* _regionRushPopupController = nullptr;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::RegionRush::UI
