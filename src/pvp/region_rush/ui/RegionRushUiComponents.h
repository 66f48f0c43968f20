// Registers the region rush's scene components (the menu button, labels, the four popups and their
// parts, the leaderboard cars, the route and the win screen's informer) for templates and injection.
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::RegionRush::UI {

void RegisterRegionRushUiComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::RegionRush::UI
