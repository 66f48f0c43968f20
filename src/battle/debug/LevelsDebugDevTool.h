// The developer panel's "Levels" page ("GAME" tab): forces a level and stage for every battle (the
// levels override), shows where the current absolute level number lands, and reloads the current
// level so a change counts at once. Bound as a page; made only with the panel. Main thread.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class ILevelProvider;
class LevelSystem;
class LevelsContainer;
class LevelsDebugDataProvider;

class LevelsDebugDevTool : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    static constexpr const char* Title = "Levels";
    static constexpr const char* ForceLevel = "Force level";
    static constexpr const char* Reload = "RELOAD LEVEL";

    using Inject = platform::di::Inject<platform::DevToolController*, LevelsDebugDataProvider&,
                                        LevelsContainer&, LevelSystem&, ILevelProvider&>;
    LevelsDebugDevTool(platform::DevToolController* controller, LevelsDebugDataProvider& levelsDebug,
                       LevelsContainer& levels, LevelSystem& levelSystem, ILevelProvider& levelProvider);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    LevelsDebugDataProvider& _levelsDebug;
    LevelsContainer& _levels;
    LevelSystem& _levelSystem;
    ILevelProvider& _levelProvider;
};

}  // namespace brevok::Gameplays
