// The developer panel's "Tutor" page ("VISUAL" tab): the toggle "Show tutor hand" switches the
// battle's hand hint on and off (SimpleTutorial::SetEnabled; off, the hand goes and is not drawn).
// Available with the panel and the hand hint; the toggle starts from whether the hint is on. Bound
// as a page, made only with the panel; main thread only.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class SimpleTutorial;

class TutorVisualDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* DEV_GROUP = "VISUAL";
    static constexpr const char* DEV_TOOL = "Tutor";
    static constexpr const char* SHOW_TOGGLE = "Show tutor hand";

    using Inject = platform::di::Inject<platform::DevToolController*, SimpleTutorial*>;
    TutorVisualDevTool(platform::DevToolController* controller, SimpleTutorial* simpleTutorial);

    [[nodiscard]] bool IsAvailable() const override;

protected:
    void Initialize() override;
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    SimpleTutorial* _simpleTutorial = nullptr;
    bool _isVisible = false;
};

}  // namespace brevok::Gameplays
