/*
 * Draws the offers page: first the eligibility switches, then one summary line per offer followed
 * by its target and trigger trackers. Values are read from the definitions and the eligibility
 * service on each draw, so the page keeps no copy that could go stale. Only the switches write
 * anything back.
 */
#include "offers/system/OffersDevTool.h"

#include <fmt/format.h>

#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferEligibilityService.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::OfferSystem {

namespace {

// Prints one indented line per tracker. A satisfied tracker "level" in group "trigger" starts with
// "  trigger level [x]:", an unsatisfied one has a blank between the brackets, and the tracker's
// debug text follows.
void DrawTrackers(platform::IDevToolGui& gui, const char* group, const OfferTrackerDefinition& definition) {
    for (const auto& tracker : definition.Trackers()) {
        gui.Label(fmt::format("  {} {} [{}]: {}", group, tracker->TrackerId(),
                              tracker->IsSatisfied() ? "x" : " ", tracker->GetDebugInfo()));
    }
}

}  // namespace

OffersDevTool::OffersDevTool(platform::DevToolController* controller, OfferDefinitionsCollection& definitions,
                             OfferEligibilityService& eligibility)
    : BaseDevToolHandler(controller, Tab, Title, true, true),
      _definitions(definitions),
      _eligibility(eligibility) {}

void OffersDevTool::DrawGUI(platform::IDevToolGui& gui) {
    // Toggle takes the current value and returns the one to keep. The setter runs only when the
    // two differ, so drawing the page without a click changes nothing; the next two switches work
    // the same way.
    if (const bool value = gui.Toggle(_eligibility.IgnoreBoughtState(), IgnoreBoughtToggle);
        value != _eligibility.IgnoreBoughtState()) {
        _eligibility.ChangeIgnoreBoughtState(value);
    }
    if (const bool value = gui.Toggle(_eligibility.IgnoreFlashOfferState(), IgnoreFlashToggle);
        value != _eligibility.IgnoreFlashOfferState()) {
        _eligibility.ChangeIgnoreFlashOfferState(value);
    }
    if (const bool value = gui.Toggle(_eligibility.IgnoreRepeatType(), IgnoreRepeatToggle);
        value != _eligibility.IgnoreRepeatType()) {
        _eligibility.ChangeRepeatTypeIgnoredState(value);
    }
    if (_definitions.OfferDefinitions().empty()) {
        gui.Label("No active offers");
    }
    for (const auto& definition : _definitions.OfferDefinitions()) {
        // A definition can be without a machine, so the pointer is tested before the state id is
        // read.
        const OfferSystemStateMachine* machine = definition->StateMachine();
        gui.Label(fmt::format(
            "{} ({}): {}, shown {}, cycles {}{}", definition->Id(), definition->Config().IapId(),
            machine != nullptr ? machine->CurrentStateId() : "no machine", definition->ShownCount(),
            definition->CycleCount(), definition->WasShownInThisCycle() ? ", shown in this cycle" : ""));
        DrawTrackers(gui, "target", definition->TargetDefinition());
        DrawTrackers(gui, "trigger", definition->TriggerDefinition());
    }
}

}  // namespace brevok::OfferSystem
