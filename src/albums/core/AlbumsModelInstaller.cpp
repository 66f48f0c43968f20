/*
 * Reads two JSON files into config objects and registers the album model's classes with the
 * container. FromAssets loads both files and keeps the results in the installer; InstallBindings
 * later hands copies of them to the container and registers the other classes as single instances.
 * A file that cannot be read or parsed does not stop the loading: it is logged and an empty JSON
 * object takes its place.
 */
#include "albums/core/AlbumsModelInstaller.h"

#include <fstream>
#include <sstream>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/analytics/AlbumStarsCurrencyAnalytics.h"
#include "albums/core/analytics/AlbumsAnalyticsService.h"
#include "albums/core/analytics/AlbumsItemReceiveAnalytics.h"
#include "albums/core/analytics/AlbumsMetaProgressionAnalytics.h"
#include "albums/core/analytics/StickerActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/config/AlbumsRemoteConfig.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumRuntimeDataSaveLoadProvider.h"
#include "albums/core/data/AlbumRuntimeDataValidator.h"
#include "albums/core/data/AlbumsActivePeriodProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/data/AlbumsSystem.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/generation/IAlbumsStickerPackQueue.h"
#include "albums/core/generation/StickersSetsGenerator.h"
#include "albums/core/sheet/AlbumsSheetParsingProcessor.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "app/info/IDateTimeProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace brevok::App::Albums {
namespace {

// Returns a JSON object whatever the file holds, so the Load functions are not handed an array or
// null. The reason starts as the message for a file that does not open, is passed to TryRead, and
// ends up in the error line.
nlohmann::json ReadObject(const std::string& source) {
    std::ifstream file(source, std::ios::binary);
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        // Comments in the file are accepted. A document that parses but is no object, such as [1,
        // 2], is turned down as well and goes on to the error line.
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return json;
        }
        // An empty reason is taken to mean that TryRead had no complaint and the is_object test
        // failed.
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("AlbumsModelInstaller", "LoadConfig", source + ": " + reason + "; defaults used");
    return nlohmann::json::object();
}

template <class T>
void BindCopy(platform::di::Container& container, const T& value) {
    // The lambda holds its own copy of the value, so the binding does not need the installer to
    // live on. The factory makes one more copy for the instance it returns, so T must be copyable.
    container.Bind<T>()
        .FromFactory([value](platform::di::Container&) { return std::make_unique<T>(value); })
        .AsSingle();
}

}  // namespace

AlbumsConfig AlbumsModelInstaller::LoadConfig(const std::filesystem::path& assetsRoot) {
    // The same string opens the file, names it in the error line and is passed to Load.
    const std::string source = (assetsRoot / "configs" / "albums.json").string();
    return AlbumsConfig::Load(ReadObject(source), source);
}

AlbumConfigsContainer AlbumsModelInstaller::LoadConfigsContainer(const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "album_configs.json").string();
    return AlbumConfigsContainer::Load(ReadObject(source), source);
}

// The two files are read independently, so a broken one does not affect what is loaded from the
// other.
AlbumsModelInstaller AlbumsModelInstaller::FromAssets(const std::filesystem::path& assetsRoot) {
    return AlbumsModelInstaller(LoadConfig(assetsRoot), LoadConfigsContainer(assetsRoot));
}

// Static, so the parsers can be had without building an installer or reading the two JSON files.
std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> AlbumsModelInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<AlbumsCsvSheetParser>("albums", "AlbumsModelInstaller");
}

void AlbumsModelInstaller::InstallBindings(platform::di::Container& container) {
    // Copies the members as they stand when this runs; a later change to the installer does not
    // reach the container.
    BindCopy(container, _config);
    BindCopy(container, _configsContainer);
    container.Bind<AlbumsRemoteConfig>().AsSingle();
    container.Bind<AlbumsConfigProvider>().AsSingle();

    container.Bind<AlbumsPrefsProvider>().AsSingle();
    container.Bind<AlbumRuntimeDataSaveLoadProvider>().AsSingle();
    container.BindInterfacesTo<AlbumRuntimeDataValidator>().AsSingle();
    container.Bind<AlbumsCurrentRuntimeDataController>().AsSingle();
    container.BindInterfacesAndSelfTo<AlbumsSystem>().AsSingle().NonLazy();
    container.Bind<AlbumsActivePeriodProvider>().AsSingle();

    container.Bind<AlbumActionAnalytics>().AsSingle();
    container.Bind<StickerActionAnalytics>().AsSingle();
    container.Bind<AlbumStarsCurrencyAnalytics>().AsSingle();
    container.Bind<AlbumsItemReceiveAnalytics>().AsSingle();
    container.Bind<AlbumsMetaProgressionAnalytics>().AsSingle();
    // Has to stay below the AlbumsSystem binding: both are NonLazy, and their eager start follows
    // the order of these lines.
    container.BindInterfacesAndSelfTo<AlbumsAnalyticsService>().AsSingle().NonLazy();

    container.Bind<AlbumStarsCurrencyProvider>().AsSingle();
    container.Bind<StickersSetsGenerator>().AsSingle();
    container.Bind<AlbumGeneratorController>().AsSingle();
}

}  // namespace brevok::App::Albums
