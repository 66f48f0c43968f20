/*
 * Registers three UI component types, one call each, with the dependency injectors and the
 * component registry. The names are string literals, so renaming a class leaves its registered
 * name as it was, and whatever looks a component up by name depends on the text here.
 */
#include "services/analytics/events/UIFlowAnalyticsComponents.h"

#include "services/analytics/events/UIButtonClickEventHandler.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"
#include "services/analytics/events/UIFlowAnalytics.h"
#include "services/analytics/events/UIFlowAnalyticsHandler.h"

namespace Dravik::Analytics {

void RegisterUIFlowAnalyticsComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIButtonClickEventHandler>(registry, "UIButtonClickEventHandler");
    injectors.Register<UIContainerAnalyticsHandler>(registry, "UIContainerAnalyticsHandler");
    injectors.Register<UIFlowAnalyticsHandler>(registry, "UIFlowAnalyticsHandler");
}

}  // namespace Dravik::Analytics
