// The developer panel's "Canvases" page ("VISUAL" tab): "SHOW" and "HIDE" say whether the
// interface's canvases should be seen, raising VisibleStateChanged with the new state (also when it
// is the state already set). Nothing listens as shipped: the canvas listeners switch themselves off
// (BaseCanvasRendererVisibleDevListener). Made only with the panel; main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace app {

class UICanvasesVisibleDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* DEV_GROUP = "VISUAL";
    static constexpr const char* DEV_TOOL = "Canvases";
    static constexpr const char* SHOW = "SHOW";
    static constexpr const char* HIDE = "HIDE";

    using Interfaces = platform::di::Interfaces<platform::BaseDevToolHandler>;
    using Inject = platform::di::Inject<platform::DevToolController*>;
    explicit UICanvasesVisibleDevTool(platform::DevToolController* controller);

    // Whether the canvases should be seen; true at first. (The page's own fold-out state is
    // BaseDevToolHandler::IsVisible.)
    [[nodiscard]] bool IsVisible() const { return _isCanvasesVisible; }

    platform::Event<bool> VisibleStateChanged;

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);

    bool _isCanvasesVisible = true;
};

}  // namespace app
