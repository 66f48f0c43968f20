/*
 * Draws the page and turns its buttons into direct calls on the drone's parts. Activation goes
 * through the activator, while "Show Event" and "Open Popup" take a definition from the selector
 * and hand it straight to the display or the popup. The state is read again at each draw, so the
 * labels follow the selector without any copy kept here.
 */
#include "daily/roaming_bonus/devtools/RoamingBonusDevToolHandler.h"

#include <string>

#include "daily/roaming_bonus/lifecycle/RoamingBonusActivator.h"
#include "daily/roaming_bonus/lifecycle/RoamingBonusEligibility.h"
#include "daily/roaming_bonus/show/IRoamingBonusPopupController.h"
#include "daily/roaming_bonus/show/RoamingBonusDisplayController.h"
#include "daily/roaming_bonus/state/RoamingBonusClearController.h"
#include "daily/roaming_bonus/state/RoamingBonusDefinitionSelector.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::RoamingBonus {

RoamingBonusDevToolHandler::RoamingBonusDevToolHandler(platform::DevToolController* controller,
                                                       RoamingBonusActivator& activator,
                                                       const RoamingBonusEligibility& eligibility,
                                                       RoamingBonusDefinitionSelector& selector,
                                                       RoamingBonusDisplayController& display,
                                                       IRoamingBonusPopupController& popup,
                                                       RoamingBonusClearController& clear)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _activator(activator),
      _eligibility(eligibility),
      _selector(selector),
      _display(display),
      _popup(popup),
      _clear(clear) {}

void RoamingBonusDevToolHandler::ShowEvent() {
    // An empty result from Take means there is nothing to show, and the press does nothing. The
    // show runs detached on the page's token, which Dispose and the destructor cancel and nothing
    // renews.
    if (std::optional<RoamingBonusDefinition> definition = _selector.Take()) {
        _display.ShowEvent(std::move(*definition), _cts.Token()).Forget();
    }
}

void RoamingBonusDevToolHandler::OpenPopup() {
    // Consumes a definition just as ShowEvent does, but passes no token, so disposing the page
    // does not cancel the popup through _cts.
    if (std::optional<RoamingBonusDefinition> definition = _selector.Take()) {
        _popup.Show(*definition).Forget();
    }
}

void RoamingBonusDevToolHandler::DrawGUI(platform::IDevToolGui& gui) {
    // Read once for both buttons: after a press on "Activate", the second button still gets the
    // old value until the next draw.
    const bool isActive = _activator.IsActive();
    gui.BeginHorizontal();
    if (gui.Button("Activate", !isActive)) {
        _activator.TryActivate();
    }
    if (gui.Button("Deactivate", isActive)) {
        _activator.TryDeactivate();
    }
    gui.EndHorizontal();
    // Covers battle, daily count and level only; a running cooldown does not turn it to "False".
    gui.Label("Can be shown by conditions: " +
              std::string(_eligibility.IsEligibleToShow() ? "True" : "False"));
    if (gui.Button("Show Event")) {
        ShowEvent();
    }
    if (gui.Button("Open Popup")) {
        OpenPopup();
    }
    // Read after the two show buttons, so the labels reflect a definition they took in this draw;
    // a skip or a clear below comes after the labels are drawn.
    const auto& queue = _selector.DefinitionsToShow();
    std::string ids;
    for (const RoamingBonusDefinition* definition : queue) {
        // The separator is added only once ids has text: "a" and "b" give "a, b".
        ids += (ids.empty() ? "" : ", ") + definition->Id();
    }
    // The empty check must come first, since front() on an empty container is undefined.
    gui.Label("Next Definition ID: " + (queue.empty() ? std::string() : queue.front()->Id()));
    gui.Label("Definitions in Queue: " + ids);
    if (gui.Button("Skip Definition")) {
        (void)_selector.Take();
    }
    if (gui.Button("Clear All Data")) {
        _clear.Clear();
    }
}

}  // namespace brevok::RoamingBonus
