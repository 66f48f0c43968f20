// The battle royale's scene components, registered for templates and made injectable: the zone view
// ("BattleRoyaleZoneView") and the dead-zone effect ("BattleRoyaleDeadZoneEffectView"). Call once in
// set-up code, before their templates are instantiated.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::CombatObjectives {

void RegisterBattleRoyaleComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Gameplays::CombatObjectives
