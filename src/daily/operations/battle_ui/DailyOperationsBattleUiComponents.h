// The daily operations' battle components, registered for templates and made injectable: the
// countdown's start panel, the HUD's target line, modifier block and countdown column with its rows,
// and the domination objective's rows and hold countdown. Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::DailyOperations::UI {

void RegisterDailyOperationsBattleUiComponents(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors);

}  // namespace brevok::App::DailyOperations::UI
