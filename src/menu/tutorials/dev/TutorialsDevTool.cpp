/*
 * Draws the page anew on each DrawGUI call from the live state of TutorialSystem, and passes
 * presses straight back to it. The page keeps no state of its own besides its two references.
 */
#include "menu/tutorials/dev/TutorialsDevTool.h"

#include <string>

#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "platform/devpanel/IDevToolGui.h"

namespace Dravik::Tutorials {

TutorialsDevTool::TutorialsDevTool(platform::DevToolController* controller, TutorialSystem& tutorials,
                                   TutorialsConfigs& configs)
    : BaseDevToolHandler(controller, Tab, Title, true, false), _tutorialSystem(tutorials), _configs(configs) {}

void TutorialsDevTool::DrawGUI(platform::IDevToolGui& gui) {
    // Read once per draw, so Complete and Cancel share one answer, and the start buttons stay
    // locked until the next draw even if a press here has just ended the tutorial.
    const bool active = _tutorialSystem.IsTutorialActive();
    gui.Label(active ? "A tutorial runs" : "No tutorial runs");
    gui.BeginHorizontal();
    if (gui.Button(Complete, active)) {
        _tutorialSystem.StopTutorial(true);
    }
    if (gui.Button(Cancel, active)) {
        _tutorialSystem.StopTutorial(false);
    }
    gui.EndHorizontal();
    for (const TutorialConfig& config : _configs.Configs()) {
        // Read before the button, so the label shows the state from before a press.
        const bool finished = _tutorialSystem.IsTutorialFinished(config.Id());
        if (gui.Button(StartPrefix + config.Id(), !active)) {
            _tutorialSystem.TryStart(config.Id());
        }
        if (finished) {
            gui.Label(config.Id() + ": finished");
        }
    }
}

}  // namespace Dravik::Tutorials
