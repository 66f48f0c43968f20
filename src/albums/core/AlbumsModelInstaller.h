// Binds the albums' model: the look catalogue (configs/albums.json) and the balance containers
// (configs/album_configs.json, filled by the "albums" sheet), the remote switch and config provider,
// the saved album with its provider, core validator, controller and system, the active period, the
// analytics (records and the progress service), the album stars and album generation. Every binding
// is a single instance; the system and the analytics service start eagerly, in that order, so the
// album is loaded before anything asks for it.
//
// Needs from the container: ISettingsStore, RemoteConfigStorageManagers* (optional), CurrencyManager
// (with "album_stars"), Analytic, CollectorAnalytics, MetaProgressionAnalytics, IDateTimeProvider and
// an IAlbumsStickerPackQueue (the pack queue, bound with the packs).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::App::Albums {

class AlbumsModelInstaller final : public platform::di::IInstaller {
public:
    AlbumsModelInstaller(AlbumsConfig config, AlbumConfigsContainer configsContainer)
        : _config(std::move(config)), _configsContainer(std::move(configsContainer)) {}
    [[nodiscard]] static AlbumsModelInstaller FromAssets(const std::filesystem::path& assetsRoot);
    // configs/albums.json; a missing or broken file is logged and gives the empty catalogue.
    [[nodiscard]] static AlbumsConfig LoadConfig(const std::filesystem::path& assetsRoot);
    // configs/album_configs.json; a missing or broken file is logged and gives empty containers.
    [[nodiscard]] static AlbumConfigsContainer LoadConfigsContainer(const std::filesystem::path& assetsRoot);
    // The "albums" sheet's parser, which fills the balance containers bound here.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();

    void InstallBindings(platform::di::Container& container) override;

private:
    AlbumsConfig _config;
    AlbumConfigsContainer _configsContainer;
};

}  // namespace brevok::App::Albums
