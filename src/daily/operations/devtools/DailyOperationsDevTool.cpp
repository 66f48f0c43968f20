/*
 * Draws the developer page anew on each call and forwards its buttons to the dev actions. It keeps
 * no mission data of its own: the text lines from DescribeMissions are both the display and the
 * source of the mission numbers.
 */
#include "daily/operations/devtools/DailyOperationsDevTool.h"

#include <string>

#include "daily/operations/devtools/DailyOperationsDevActions.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::App::DailyOperations::DevTools {

DailyOperationsDevTool::DailyOperationsDevTool(platform::DevToolController* controller,
                                               DailyOperationsDevActions& actions)
    : BaseDevToolHandler(controller, Tab, Title, true, false), _actions(actions) {}

void DailyOperationsDevTool::DrawGUI(platform::IDevToolGui& gui) {
    if (gui.Button("Day check")) {
        _actions.Check();
    }
    // Asked for after the day check button, so a check pressed in this draw already shows in the
    // list.
    const std::vector<std::string> missions = _actions.DescribeMissions();
    if (missions.empty()) {
        gui.Label("No missions today");
    }
    for (std::size_t i = 0; i < missions.size(); ++i) {
        gui.BeginHorizontal();
        gui.Label(missions[i]);
        // The lines are in the day's order; the number leads each line.
        const int number = std::stoi(missions[i]);
        // Conversion stops at the first non-digit, so "2. ..." gives 2 and the caption "Start 2".
        // A line without a leading number would make stoi throw.
        if (gui.Button("Start " + std::to_string(number))) {
            _actions.StartMission(number);
        }
        gui.EndHorizontal();
    }
    // The mission lines above are already drawn by now, so a new modifier appears in them on the
    // next draw.
    if (gui.Button("Reroll modifier")) {
        _actions.Reroll();
    }
}

}  // namespace brevok::App::DailyOperations::DevTools
