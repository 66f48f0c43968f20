/*
 * Registers the haptics back end by its interfaces alone, so it cannot be resolved by its concrete
 * type.
 */
#include "services/vibrations/HapticsVibrationsInstaller.h"

#include "platform/di/Container.h"
#include "services/vibrations/HapticsVibrationsWrapper.h"

namespace Dravik::Vibrations {

void HapticsVibrationsInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesTo<HapticsVibrationsWrapper>().AsSingle().NonLazy();
}

}  // namespace Dravik::Vibrations
