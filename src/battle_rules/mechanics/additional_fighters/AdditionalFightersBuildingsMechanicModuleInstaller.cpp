/*
 * Registers the bonus building service as a single, non-lazy instance bound to its interface,
 * IBattleMechanicService, and not to its own class, so other code must ask for the interface.
 */
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingsMechanicModuleInstaller.h"

#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingService.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleMechanics {

void AdditionalFightersBuildingsMechanicModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<AdditionalFightersBuildingService>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::BattleMechanics
