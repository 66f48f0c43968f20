// Connects the drone to the main menu: the menu's ShowFinished starts the lifecycle when a show may
// start, a battle's pre-start ends it, and the bottom tabs move its display context (the main tab
// on, any other off).
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
}
namespace brevok::BottomMenu {
class BottomMenuTabsController;
}

namespace brevok::RoamingBonus {

namespace UI {
class UIRoamingBonusViewProvider;
}
class RoamingBonusEligibility;
class RoamingBonusLifecycle;

class RoamingBonusController {
public:
    using Inject = platform::di::Inject<UI::UIRoamingBonusViewProvider&, Gameplays::GameplayStateController&,
                                        BottomMenu::BottomMenuTabsController&, const RoamingBonusEligibility&,
                                        RoamingBonusLifecycle&>;
    RoamingBonusController(UI::UIRoamingBonusViewProvider& menu, Gameplays::GameplayStateController& gameplay,
                           BottomMenu::BottomMenuTabsController& tabs,
                           const RoamingBonusEligibility& eligibility, RoamingBonusLifecycle& lifecycle)
        : _menu(menu), _gameplay(gameplay), _tabs(tabs), _eligibility(eligibility), _lifecycle(lifecycle) {}
    ~RoamingBonusController() { Unsubscribe(); }
    RoamingBonusController(const RoamingBonusController&) = delete;
    RoamingBonusController& operator=(const RoamingBonusController&) = delete;

    // Subscribes anew.
    void Activate();
    // Unsubscribes and ends the lifecycle.
    void Deactivate();
    void StartLifecycle();
    void StopLifecycle();
    void Subscribe();
    void Unsubscribe();

private:
    UI::UIRoamingBonusViewProvider& _menu;
    Gameplays::GameplayStateController& _gameplay;
    BottomMenu::BottomMenuTabsController& _tabs;
    const RoamingBonusEligibility& _eligibility;
    RoamingBonusLifecycle& _lifecycle;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _preStarted = 0;
    platform::SubscriptionId _tabChanged = 0;
};

}  // namespace brevok::RoamingBonus
