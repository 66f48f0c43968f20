/*
 * Computes the panel's layout from the config, the screen size and the safe area. The steps build
 * on each other: the scale factor comes first, the panel rectangle is derived with it, and the
 * inner areas are fractions of that rectangle's size.
 */
#include "platform/devpanel/DevToolsGUIExtensions.h"

namespace platform {

void DevToolsGUIExtensions::CalculateData(const DevToolConfig& config, glm::vec2 screenPixels,
                                          const DevToolSafeArea& safeArea, DevToolData& data) {
    data.IsGuiActive = config.IsGuiActive();
    data.TargetScreenSize = config.TargetScreenSize();
    data.RescaleVector = CalculateRescaleVector(data.TargetScreenSize, screenPixels.y);
    data.PanelArea = CalculatePanelRect(config.UseSafeArea(), data.TargetScreenSize, data.RescaleVector,
                                        screenPixels.y, safeArea);
    // Only the size is passed on, so the inner areas are relative to the panel's own corner and
    // whoever uses them adds the panel's origin.
    const glm::vec2 panelSize(data.PanelArea.width, data.PanelArea.height);
    data.TopAreaRect = CalculateRect(config.TopAreaRect(), panelSize);
    data.ShowButtonAreaRect = CalculateRect(config.ShowButtonAreaRect(), panelSize);
    data.AreaRect = CalculateRect(config.AreaRect(), panelSize);
    const DevToolRect& area = data.AreaRect;
    data.ScrollArea = DevToolRect{area.x * 0.95f, area.y * 0.95f, area.width * 0.95f, area.height * 0.95f};
}

glm::vec3 DevToolsGUIExtensions::CalculateRescaleVector(glm::vec2 targetSize, float screenHeight) {
    // A target height of 1080 on a screen 2160 pixels high gives 2; a target height of zero or
    // less gives 1.
    const float factor = targetSize.y > 0.0f ? screenHeight / targetSize.y : 1.0f;
    return {factor, factor, 1.0f};
}

DevToolRect DevToolsGUIExtensions::CalculatePanelRect(bool useSafeArea, glm::vec2 targetSize,
                                                      glm::vec3 rescale, float screenHeight,
                                                      const DevToolSafeArea& safeArea) {
    if (!useSafeArea) {
        return DevToolRect{0.0f, 0.0f, targetSize.x, targetSize.y};
    }
    // The width and height subtract the already scaled x and y from pixel
    // values, so with a top inset the panel reaches a little below the safe area.
    const float r = rescale.x;
    DevToolRect rect;
    rect.x = safeArea.x / r;
    // Turns a distance from the bottom into one from the top: screen height 2000, y 100 and safe
    // height 1800 leave 100 pixels above, or 50 units at scale 2.
    rect.y = (screenHeight - safeArea.y - safeArea.height) / r;
    rect.width = (safeArea.x + safeArea.width - rect.x) / r;
    rect.height = (screenHeight - safeArea.y - rect.y) / r;
    return rect;
}

DevToolRect DevToolsGUIExtensions::CalculateRect(const DevToolRect& fractions, glm::vec2 size) {
    return DevToolRect{fractions.x * size.x, fractions.y * size.y, fractions.width * size.x,
                       fractions.height * size.y};
}

}  // namespace platform
