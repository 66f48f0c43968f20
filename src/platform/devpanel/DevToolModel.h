// The developer panel's live state and the values computed once at its start.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/devpanel/DevToolConfig.h"

namespace platform {

struct DevToolModel {
    bool IsActive = false;
    bool IsVisible = false;
    bool IsGuiActive = false;
    bool IsGuiShown = false;
    bool IsShowTopBar = false;
    // Unscaled seconds before which the close buttons stay disabled.
    float SwitchShownModeTime = 0.0f;
    glm::vec2 CurrentScrollPosition{0.0f};
    int CurrentTabIndex = -1;
    // Tab names in registration order.
    std::vector<std::string> TabsTexts;
};

struct DevToolData {
    bool IsGuiActive = false;
    glm::vec2 TargetScreenSize{0.0f};
    glm::vec3 RescaleVector{1.0f};
    DevToolRect PanelArea;
    DevToolRect ScrollArea;
    DevToolRect TopAreaRect;
    DevToolRect ShowButtonAreaRect;
    DevToolRect AreaRect;
};

}  // namespace platform
