#include "abilities/skills/SkillsGameplayModuleInstaller.h"

#include "abilities/skills/ISkillBehaviour.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/skills/UnlimitedPopulationProduceBehaviour.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "platform/di/Container.h"

namespace brevok::Skills {

void SkillsGameplayModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<SkillSystem>().AsSingle().NonLazy();
    container.BindInterfacesTo<UnlimitedPopulationProduceBehaviour>().AsSingle();
}

}  // namespace brevok::Skills
