/*
 * Registers the ghosts' renderer as one instance under its own type and its interfaces; NonLazy
 * builds it without waiting for another object to ask for it.
 */
#include "abilities/skills/SkillsViewsInstaller.h"

#include "abilities/skills/RebornAfterDieFXSystem.h"
#include "abilities/skills/RebornAfterDieRenderer.h"
#include "battle/state/BattleClock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Skills {

void InstallSkillsViews(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<RebornAfterDieRenderer>().AsSingle().NonLazy();
}

}  // namespace brevok::Skills
