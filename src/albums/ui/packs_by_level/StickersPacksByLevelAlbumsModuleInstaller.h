// Binds packs by wins into the albums: the view config (configs/stickers_packs_by_level_view.json),
// the views' registry, the progress controller, the campaign wins handler, the window turn
// "stickers_packs_by_level" and the album validator of the module. Every binding is a single
// instance. RegisterComponents adds the view, its bar and its animator waits to the templates.
//
// Needs from the container: the albums' model and packs (AlbumsCurrentRuntimeDataController,
// AlbumsConfigProvider, AlbumsStickerPackProvider, and IAlbumRuntimeDataValidator's list resolved
// after this installer ran), StickerPackCollectController, IGamePopupDiSpawnService, the battle's
// GameplayStateController and ILevelController. Binds after the albums' own window turn, so the
// queue without a remote order takes this one after it.
#pragma once

#include <filesystem>

#include "albums/core/packs_by_level/StickersPacksByLevelViewConfig.h"
#include "platform/di/Installer.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::StickersPacksByLevel {

class StickersPacksByLevelAlbumsModuleInstaller final : public platform::di::IInstaller {
public:
    explicit StickersPacksByLevelAlbumsModuleInstaller(StickersPacksByLevelViewConfig viewConfig)
        : _viewConfig(viewConfig) {}
    // The shipped view config; a missing or broken file is logged and gives the defaults.
    [[nodiscard]] static StickersPacksByLevelAlbumsModuleInstaller FromAssets(
        const std::filesystem::path& assetsRoot);
    [[nodiscard]] static StickersPacksByLevelViewConfig LoadViewConfig(
        const std::filesystem::path& assetsRoot);

    void InstallBindings(platform::di::Container& container) override;
    static void RegisterComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

private:
    StickersPacksByLevelViewConfig _viewConfig;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
