// Registers the settings popup's, the older settings panel's and the rate-us popup's components for
// templates.
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Menu {

void RegisterSettingsComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Menu
