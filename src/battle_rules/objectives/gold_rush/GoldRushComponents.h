// The gold rush's scene components, registered for templates and made injectable: the mine view
// (GoldMineView), the score widget (UIGoldRushObjectiveWidgetController over
// GoldRushObjectiveRuntime, UIGoldRushObjectiveWidget over Gameplays::ISkinsManager) and its rows
// (UIGoldRushPlayerScoreItem). Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::CombatObjectives {

void RegisterGoldRushComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Gameplays::CombatObjectives
