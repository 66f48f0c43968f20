// The daily slots' paid refresh offer: while today's refresh is unused, the free button (when the
// configured cost type has the FREE bit) or the ad button (a skip token taken in place of the ad)
// with the active panels; once used, the inactive panels with a countdown to the coming midnight.
// It listens only between SetupBeforeShow and SetupBeforeHide. Fields: "freeButton" (Button),
// "adButton" (the reward button), "activePanels", "inactivePanels", "inactiveTimerWidget" (a
// UILocalizedTimerWidget), "badgeNotifierPanels", "showBadgeForAds" (false), "showTimerButton"
// (Button), "timerContainer" (a View shown by the timer button). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "economy/store/daily/DailySlotsRefreshService.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {
class UIBaseGetRewardButtonWidget;
}

namespace brevok::Store {

class UILocalizedTimerWidget;

class UIDailySlotsRefreshWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(DailySlotsRefreshService& refreshService);

    // Keeps the placement, starts listening, hides the timer container at once and updates.
    void SetupBeforeShow(const std::string& placement);
    // Stops listening and hides the timer container.
    void SetupBeforeHide();
    // Shows the offer or the countdown by the refresh's availability.
    void UpdateState();

protected:
    void OnDestroy() override { StopListening(); }

private:
    void Refresh(app::ECostType costType, int cost);
    void StopListening();

    platform::Ref<platform::Button> _freeButton;
    platform::Ref<brevok::Menu::UIBaseGetRewardButtonWidget> _adButton;
    std::vector<platform::Ref<platform::GameObject>> _activePanels;
    std::vector<platform::Ref<platform::GameObject>> _inactivePanels;
    platform::Ref<UILocalizedTimerWidget> _inactiveTimerWidget;
    std::vector<platform::Ref<platform::GameObject>> _badgeNotifierPanels;
    bool _showBadgeForAds = false;
    platform::Ref<platform::Button> _showTimerButton;
    platform::Ref<platform::View> _timerContainer;
    DailySlotsRefreshService* _refreshService = nullptr;
    std::string _placement;
    platform::SubscriptionId _freeClicked = 0;
    platform::SubscriptionId _adRewarded = 0;
    platform::SubscriptionId _timerClicked = 0;
    platform::SubscriptionId _stateChanged = 0;
};

}  // namespace brevok::Store
