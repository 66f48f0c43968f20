// BaseDevToolHandler: a page of the developer panel, drawn in a tab.
//
// A page is available when the panel exists (a controller was given);
// subclasses add conditions in IsAvailable. Initialize registers its draw
// callback under its tab when available; Dispose removes it. The callback
// draws a "Box" group holding either a toggle labelled with the title (pages
// with the visual toggle; unticked, the page body is skipped) or the title as
// a label, then DrawGUI. Pages are bound through the container as
// BaseDevToolHandler (see DevToolPages), which runs the two hooks.
#pragma once

#include <string>
#include <string_view>

#include "platform/devpanel/DevToolController.h"

namespace platform {

class IDevToolGui;

class BaseDevToolHandler {
public:
    virtual ~BaseDevToolHandler() = default;
    BaseDevToolHandler(const BaseDevToolHandler&) = delete;
    BaseDevToolHandler& operator=(const BaseDevToolHandler&) = delete;

    // Run by DevToolPages; they call Initialize and Dispose.
    void InitializeHook() { Initialize(); }
    void DisposeHook() { Dispose(); }

    // True when a controller was given.
    [[nodiscard]] virtual bool IsAvailable() const { return _devToolController != nullptr; }
    [[nodiscard]] const std::string& DevGroup() const { return _devGroup; }
    // The title followed by ":".
    [[nodiscard]] const std::string& DevTool() const { return _devTool; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsRegistered() const { return _callbackId != 0; }

protected:
    BaseDevToolHandler(DevToolController* controller, std::string tab, std::string_view title,
                       bool isShowVisualToggle, bool isVisibleByDefault);

    virtual void Initialize();
    virtual void Dispose();
    // The page's body.
    virtual void DrawGUI(IDevToolGui& gui) = 0;

    [[nodiscard]] DevToolController* Controller() const { return _devToolController; }

private:
    void Draw(IDevToolGui& gui);

    DevToolController* _devToolController = nullptr;
    std::string _devGroup;
    std::string _devTool;
    bool _isVisibleByDefault = false;
    bool _isShowVisualToggle = false;
    bool _isVisible = false;
    DevToolCallbackId _callbackId = 0;
};

}  // namespace platform
