/*
 * Hands the same registry and injectors to both battle royale views; another view component of
 * this mode would need its own Register call here to be registered along with them.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleComponents.h"

#include "battle_rules/objectives/battle_royale/BattleRoyaleDeadZoneEffectView.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneView.h"

namespace brevok::Gameplays::CombatObjectives {

void RegisterBattleRoyaleComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    BattleRoyaleZoneView::Register(registry, injectors);
    BattleRoyaleDeadZoneEffectView::Register(registry, injectors);
}

}  // namespace brevok::Gameplays::CombatObjectives
