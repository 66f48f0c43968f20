/*
 * Puts the albums together from their own installers, and passes on their sheet parsers and their
 * screen components. The order inside InstallAlbums matters: the offers' listener is bound first,
 * then the model, then the packs, and the packs given by level come last. The sheet parsers need
 * no container, and the components go to a registry and injectors, so both are functions of their
 * own.
 */
#include "composition/albums/AlbumsBindings.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "albums/core/AlbumsModelInstaller.h"
#include "albums/core/AlbumsPacksInstaller.h"
#include "albums/core/data/AlbumsActivePeriodProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsSystem.h"
#include "albums/core/devtools/UIAlbumsDevButton.h"
#include "albums/ui/packs_by_level/StickersPacksByLevelAlbumsModuleInstaller.h"
#include "app/balance/BaseCsvSheetParser.h"
#include "composition/albums/AlbumsOffersProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"

namespace project {
namespace Albums = brevok::App::Albums;

void InstallAlbums(platform::di::Container& container, const std::filesystem::path& assetsRoot, bool devPanel,
                   bool devButtons) {
    // Before the albums' model, so the offers hear the first load.
    container.BindInterfacesAndSelfTo<AlbumsOffersProvider>().AsSingle().NonLazy();
    // The installer is a temporary that is gone after this statement, so whatever a binding needs
    // later has to be held by the binding itself.
    Albums::AlbumsModelInstaller::FromAssets(assetsRoot).InstallBindings(container);
    // The two developer switches reach this installer alone; the model and the packs by level are
    // bound the same way whatever their values.
    Albums::AlbumsPacksInstaller(devPanel, devButtons).InstallBindings(container);
    // After the albums' own turn, which makes the album these wins count for.
    Albums::StickersPacksByLevel::StickersPacksByLevelAlbumsModuleInstaller::FromAssets(assetsRoot)
        .InstallBindings(container);
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> AlbumsSheetParsers() {
    return Albums::AlbumsModelInstaller::SheetParsers();
}

void RegisterAlbumsComponents(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    Albums::DevTools::UIAlbumsDevButton::Register(registry, injectors);
    Albums::StickersPacksByLevel::StickersPacksByLevelAlbumsModuleInstaller::RegisterComponents(registry,
                                                                                                injectors);
}

}  // namespace project
