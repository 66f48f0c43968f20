// The panel's geometry: the one scale factor from screen pixels to panel
// units and the areas in panel units.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/devpanel/DevToolModel.h"

namespace platform {

// A safe area in pixels with its origin at the bottom-left of the screen.
struct DevToolSafeArea {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class DevToolsGUIExtensions {
public:
    static constexpr const char* STYLE_BOX = "Box";

    // Fills data for a screen of screenPixels with the given safe area.
    static void CalculateData(const DevToolConfig& config, glm::vec2 screenPixels,
                              const DevToolSafeArea& safeArea, DevToolData& data);
    // (H / target height) twice and 1: one uniform factor, the target width is not used.
    static glm::vec3 CalculateRescaleVector(glm::vec2 targetSize, float screenHeight);
    // The whole panel in panel units, fitted to the safe area when asked.
    static DevToolRect CalculatePanelRect(bool useSafeArea, glm::vec2 targetSize, glm::vec3 rescale,
                                          float screenHeight, const DevToolSafeArea& safeArea);
    // Fractions of size.
    static DevToolRect CalculateRect(const DevToolRect& fractions, glm::vec2 size);
};

}  // namespace platform
