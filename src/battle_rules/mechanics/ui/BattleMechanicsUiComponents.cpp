/*
 * Hands the same registry and injectors to the three preview components in turn, and each binds
 * its own template name and fields. Another component of this preview needs its own call here to
 * be registered along with them.
 */
#include "battle_rules/mechanics/ui/BattleMechanicsUiComponents.h"

#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewGroup.h"
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewItem.h"
#include "battle_rules/mechanics/ui/UIBattleMechanicsLevelPreview.h"

namespace brevok::Gameplays::BattleMechanics::UI {

void RegisterBattleMechanicsUiComponents(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    UIBattleMechanicsLevelPreview::Register(registry, injectors);
    UIBattleMechanicPreviewGroup::Register(registry, injectors);
    UIBattleMechanicPreviewItem::Register(registry, injectors);
}

}  // namespace brevok::Gameplays::BattleMechanics::UI
