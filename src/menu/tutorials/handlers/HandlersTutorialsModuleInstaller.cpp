/*
 * Binds the three menu handlers as eager singles, reachable by their own type and by their
 * interfaces. They work only through subscriptions made in Initialize, so one created lazily would
 * miss the events raised before something asked for it.
 */
#include "menu/tutorials/handlers/HandlersTutorialsModuleInstaller.h"

#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/IUINodeHandler.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/handlers/TutorialBackButtonHandler.h"
#include "menu/tutorials/handlers/TutorialPopupSpawnHandler.h"
#include "menu/tutorials/handlers/TutorialUIFlowHandler.h"
#include "platform/di/Container.h"

namespace brevok::App::Tutorials {

void HandlersTutorialsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<TutorialUIFlowHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialBackButtonHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TutorialPopupSpawnHandler>().AsSingle().NonLazy();
}

}  // namespace brevok::App::Tutorials
