// The developer panel's "Roaming Bonus" page ("EVENTS" tab, hidden until ticked): switches the
// drone on and off, tells whether a show may start, starts a show or opens the popup with the next
// queued group (both consume it and bypass eligibility, cooldown and the lifecycle), lists and skips
// the queue, and clears the saved state. Bound only in runs with the developer panel.
#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class IRoamingBonusPopupController;
class RoamingBonusActivator;
class RoamingBonusClearController;
class RoamingBonusDefinitionSelector;
class RoamingBonusDisplayController;
class RoamingBonusEligibility;

class RoamingBonusDevToolHandler final : public platform::BaseDevToolHandler,
                                         public platform::di::IDisposable {
public:
    static constexpr const char* Tab = "EVENTS";
    static constexpr const char* Title = "Roaming Bonus";

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::DevToolController*, RoamingBonusActivator&,
                                        const RoamingBonusEligibility&, RoamingBonusDefinitionSelector&,
                                        RoamingBonusDisplayController&, IRoamingBonusPopupController&,
                                        RoamingBonusClearController&>;
    RoamingBonusDevToolHandler(platform::DevToolController* controller, RoamingBonusActivator& activator,
                               const RoamingBonusEligibility& eligibility,
                               RoamingBonusDefinitionSelector& selector,
                               RoamingBonusDisplayController& display, IRoamingBonusPopupController& popup,
                               RoamingBonusClearController& clear);

    ~RoamingBonusDevToolHandler() override { _cts.Cancel(); }
    RoamingBonusDevToolHandler(const RoamingBonusDevToolHandler&) = delete;
    RoamingBonusDevToolHandler& operator=(const RoamingBonusDevToolHandler&) = delete;

    void Dispose() override { _cts.Cancel(); }

    // "Show Event": a show of the next queued group, on the page's own token.
    void ShowEvent();
    // "Open Popup": the popup of the next queued group.
    void OpenPopup();

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    RoamingBonusActivator& _activator;
    const RoamingBonusEligibility& _eligibility;
    RoamingBonusDefinitionSelector& _selector;
    RoamingBonusDisplayController& _display;
    IRoamingBonusPopupController& _popup;
    RoamingBonusClearController& _clear;
    platform::CancellationTokenSource _cts;
};

}  // namespace brevok::RoamingBonus
