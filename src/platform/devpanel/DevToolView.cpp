/*
 * Reduces the panel's areas to one rectangle, the active container, and tests screen pixels
 * against it to tell which presses the panel takes. Areas and scale come from ConfigureCanvas;
 * until it has run, no pixel is blocked.
 */
#include "platform/devpanel/DevToolView.h"

namespace platform {

void DevToolView::ConfigureCanvas(const DevToolConfig& config, const DevToolData& data) {
    _configured = true;
    _useSafeArea = config.UseSafeArea();
    _panelArea = data.PanelArea;
    // BlocksPixel divides by this, so a zero or negative factor falls back to 1.
    _rescale = data.RescaleVector.x > 0.0f ? data.RescaleVector.x : 1.0f;
    // Both containers sit at the top-left of the panel with their areas' sizes.
    _showButtonContainer = data.ShowButtonAreaRect;
    _mainContainer = data.AreaRect;
}

void DevToolView::ChangeShownState(bool shown) {
    _mainContainerActive = shown;
}

DevToolRect DevToolView::ActiveContainerRect() const {
    if (!_configured) {
        return {};
    }
    const DevToolRect& local = _mainContainerActive ? _mainContainer : _showButtonContainer;
    const float originX = _useSafeArea ? _panelArea.x : 0.0f;
    const float originY = _useSafeArea ? _panelArea.y : 0.0f;
    return DevToolRect{originX + local.x, originY + local.y, local.width, local.height};
}

bool DevToolView::BlocksPixel(float pixelX, float pixelY) const {
    if (!_canvasEnabled || !_configured) {
        return false;
    }
    const DevToolRect rect = ActiveContainerRect();
    // Pixels become panel units: at scale 2, pixel 300 is tested as 150.
    const float x = pixelX / _rescale;
    const float y = pixelY / _rescale;
    return x >= rect.x && y >= rect.y && x <= rect.x + rect.width && y <= rect.y + rect.height;
}

}  // namespace platform
