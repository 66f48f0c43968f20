// Registers the UI-flow analytics components for templates, injectable with the UI-flow tracker:
// "UIButtonClickEventHandler", "UIContainerAnalyticsHandler" and "UIFlowAnalyticsHandler".
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace Dravik::Analytics {

void RegisterUIFlowAnalyticsComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors);

}  // namespace Dravik::Analytics
