// The developer panel's "Tutorials" page (tab "UI"): a start button for every configured tutorial,
// and complete (writes the finished flag) and cancel for the running one. Bound as a page; made
// only with the panel. Main thread.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {

class TutorialSystem;
class TutorialsConfigs;

class TutorialsDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "UI";
    static constexpr const char* Title = "Tutorials";
    static constexpr const char* Complete = "Complete";
    static constexpr const char* Cancel = "Cancel";
    // A start button's label is this prefix and the tutorial id.
    static constexpr const char* StartPrefix = "Start ";

    using Inject = platform::di::Inject<platform::DevToolController*, TutorialSystem&, TutorialsConfigs&>;
    TutorialsDevTool(platform::DevToolController* controller, TutorialSystem& tutorials, TutorialsConfigs& configs);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    TutorialSystem& _tutorialSystem;
    TutorialsConfigs& _configs;
};

}  // namespace Dravik::Tutorials
