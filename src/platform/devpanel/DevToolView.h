// DevToolView: the developer panel's presence on the screen. It raises
// OnGUICallback on every GUI pass and keeps the state of its input blocker
// (the "canvas"): while enabled, presses on the panel's open container or on
// its show-button container do not reach the game. The overlay that draws the
// panel (DevPanelOverlay in a window) runs the passes; without one, none run.
// Main thread only; lives as long as the container that binds it.
#pragma once

#include "platform/core/Event.h"
#include "platform/devpanel/DevToolModel.h"

namespace platform {

class IDevToolGui;

class DevToolView {
public:
    DevToolView() { ChangeShownState(false); }
    DevToolView(const DevToolView&) = delete;
    DevToolView& operator=(const DevToolView&) = delete;

    // Rebuilds the blocker for these areas (panel units), replacing an earlier one.
    void ConfigureCanvas(const DevToolConfig& config, const DevToolData& data);
    // The show-button container is active while not shown, the main container while shown.
    void ChangeShownState(bool shown);
    // Enables or disables the blocker.
    void ChangeVisible(bool visible) { _canvasEnabled = visible; }

    [[nodiscard]] bool IsCanvasEnabled() const { return _canvasEnabled; }
    [[nodiscard]] bool IsMainContainerActive() const { return _mainContainerActive; }
    // The blocker's active container in panel units; empty before ConfigureCanvas.
    [[nodiscard]] DevToolRect ActiveContainerRect() const;
    // True when a press at this screen pixel (y down from the top) is taken by the panel.
    [[nodiscard]] bool BlocksPixel(float x, float y) const;

    // Runs one GUI pass.
    void RaiseGUI(IDevToolGui& gui) { OnGUICallback.Invoke(gui); }

    Event<IDevToolGui&> OnGUICallback;

private:
    bool _configured = false;
    bool _useSafeArea = true;
    bool _canvasEnabled = false;
    bool _mainContainerActive = false;
    float _rescale = 1.0f;
    DevToolRect _panelArea;
    DevToolRect _showButtonContainer;
    DevToolRect _mainContainer;
};

}  // namespace platform
