/*
 * Registers the component by name alone, with no fields chained, since it holds nothing but
 * events.
 */
#include "app/components/DevToolObjectToolsStateChecker.h"

#include "platform/scene/ComponentRegistry.h"

namespace app {

void DevToolObjectToolsStateChecker::Register(platform::ComponentRegistry& registry) {
    registry.Register<DevToolObjectToolsStateChecker>("DevToolObjectToolsStateChecker");
}

}  // namespace app
