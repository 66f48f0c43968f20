// Registers the battle pass's template components (popup, list, rows, rail, widgets, purchase
// views, the menu panel and the quest stars) with their injection.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::BattlePass {

void RegisterBattlePassUIComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::BattlePass
