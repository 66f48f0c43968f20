/*
 * Draws the levels page as one pass per frame: it reads the current level number, lets the widgets
 * edit the override's config in place, and reloads at the end. There is no apply step, so an edit
 * is in the config as soon as its widget returns, and a reload in the same pass comes after the
 * stage has been brought into range.
 */
#include "battle/debug/LevelsDebugDevTool.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsDebugConfig.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::Gameplays {

LevelsDebugDevTool::LevelsDebugDevTool(platform::DevToolController* controller,
                                       LevelsDebugDataProvider& levelsDebug, LevelsContainer& levels,
                                       LevelSystem& levelSystem, ILevelProvider& levelProvider)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _levelsDebug(levelsDebug),
      _levels(levels),
      _levelSystem(levelSystem),
      _levelProvider(levelProvider) {}

void LevelsDebugDevTool::DrawGUI(platform::IDevToolGui& gui) {
    const int levelNumber = _levelProvider.AbsoluteLevelNum();
    int locationIndex = 0;
    int stageIndex = 0;
    int loopIndex = 0;
    try {
        // The call fills the three indices by reference, so the label is built only after it
        // returns. A number it cannot place throws and gets the other label, and the rest of the
        // page is still drawn.
        const LevelConfig* level =
            _levelSystem.GetLevelConfig(levelNumber, locationIndex, stageIndex, loopIndex);
        gui.Label("Level " + std::to_string(levelNumber) + ": " +
                  (level ? level->Id() : std::string("none")) + " stage " + std::to_string(stageIndex) +
                  " loop " + std::to_string(loopIndex));
    } catch (const std::invalid_argument&) {
        gui.Label("Level " + std::to_string(levelNumber) + ": no stage in the funnels");
    }

    LevelsDebugConfig& config = _levelsDebug.Config();
    config._isEnabled = gui.Toggle(config._isEnabled, ForceLevel);
    std::vector<std::string> ids;
    int selected = 0;
    for (const LevelConfig& level : _levels.Levels()) {
        // The forced level is matched by address, not by id, so the pointer must lead into this
        // same list. Without a match the first level counts as selected.
        if (&level == config._levelConfig) {
            selected = static_cast<int>(ids.size());
        }
        ids.push_back(level.Id());
    }
    if (!ids.empty()) {
        selected = gui.SelectionGrid(selected, ids, 4);
        // Runs on every draw, even with the switch off, so merely showing the page replaces an
        // unset level with the first one.
        config._levelConfig = &_levels.Levels()[static_cast<std::size_t>(selected)];
        const int stages = std::max(1, config._levelConfig->GetStagesCount(true));
        gui.BeginHorizontal();
        if (gui.Button("STAGE -", config._stageIndex > 0)) {
            --config._stageIndex;
        }
        gui.Label("Stage " + std::to_string(config._stageIndex));
        if (gui.Button("STAGE +", config._stageIndex + 1 < stages)) {
            ++config._stageIndex;
        }
        gui.EndHorizontal();
        // The stage index outlives a change of level. Going from stage 4 to a level with 3 stages,
        // the label shows 4 for this pass and the clamp then stores 2.
        config._stageIndex = std::clamp(config._stageIndex, 0, stages - 1);
    }
    if (gui.Button(Reload)) {
        try {
            _levelSystem.LoadLevel(levelNumber);
        } catch (const std::invalid_argument&) {
            // Shown in the label above; nothing to load.
        }
    }
}

}  // namespace brevok::Gameplays
