// Registers the scene components of daily operations' menu screens: the popup and its widgets, the
// mission cards, the side popups and the main-menu entry.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::DailyOperations::UI {

void RegisterDailyOperationsUiComponents(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors);

}  // namespace brevok::App::DailyOperations::UI
