#include "battle/reinforcements/ReinforcementsModuleInstaller.h"

#include "battle/reinforcements/FightersReinforcement.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays::Reinforcements {

void ReinforcementsModuleInstaller::InstallBindings(platform::di::Container& container) const {
    container.BindInterfacesAndSelfTo<ReinforcementService>().AsSingle();
    container.BindInterfacesAndSelfTo<FightersReinforcement>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::Reinforcements
