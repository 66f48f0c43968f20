/*
 * Registers the controller as a single instance, so whatever resolves it from this container
 * shares one parsing task, one ready flag and one Initialized event.
 */
#include "app/loading/AppConfigsSceneAssetInstaller.h"

#include "app/balance/CsvSheetsParserService.h"
#include "app/loading/AppConfigsSceneController.h"
#include "platform/di/Container.h"

namespace project::Loading {

void AppConfigsSceneAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<AppConfigsSceneController>().AsSingle().NonLazy();
}

}  // namespace project::Loading
