// The developer panel's "Arrows" page ("VISUAL" tab): the toggle "Show input arrows" switches the
// battle's aim arrows on and off (TargetArrow::SetEnabled; off, none is drawn). Available with the
// panel and the battle's arrows; the toggle starts from whether the arrows are on. Bound as a page,
// made only with the panel; main thread only.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class TargetArrow;

class InputArrowsVisualDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* DEV_GROUP = "VISUAL";
    static constexpr const char* DEV_TOOL = "Arrows";
    static constexpr const char* SHOW_TOGGLE = "Show input arrows";

    using Inject = platform::di::Inject<platform::DevToolController*, TargetArrow*>;
    InputArrowsVisualDevTool(platform::DevToolController* controller, TargetArrow* targetArrow);

    [[nodiscard]] bool IsAvailable() const override;

protected:
    void Initialize() override;
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    TargetArrow* _targetArrow = nullptr;
    bool _isVisible = false;
};

}  // namespace brevok::Gameplays
