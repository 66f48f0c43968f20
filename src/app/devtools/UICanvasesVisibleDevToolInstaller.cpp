/*
 * Binds the page as a single shared instance under its own type and its interfaces, created
 * without waiting for a request.
 */
#include "app/devtools/UICanvasesVisibleDevToolInstaller.h"

#include "app/devtools/UICanvasesVisibleDevTool.h"
#include "platform/di/Container.h"

namespace app {

void UICanvasesVisibleDevToolInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<UICanvasesVisibleDevTool>().AsSingle().NonLazy();
}

}  // namespace app
