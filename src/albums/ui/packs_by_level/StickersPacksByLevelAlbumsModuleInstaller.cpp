/*
 * Loads the view config from a JSON file, keeps it in the installer and binds it with the services
 * that use it. LoadViewConfig turns each read failure into a logged message and default values, so
 * installation goes on without the file. InstallBindings then hands the container a copy of the
 * config, while RegisterComponents works apart from both and needs no installer instance.
 */
#include "albums/ui/packs_by_level/StickersPacksByLevelAlbumsModuleInstaller.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs_by_level/StickersPacksByLevelRuntimeDataValidator.h"
#include "albums/core/packs_by_level/StickersPacksByLevelWinsHandler.h"
#include "albums/core/packs_by_level/StickersPacksByLevelWinsRuntimeDataController.h"
#include "albums/ui/collect/StickerPackCollectController.h"
#include "albums/ui/packs_by_level/AsyncAnimatorEventsPerformer.h"
#include "albums/ui/packs_by_level/StickersPacksByLevelViewsRegistry.h"
#include "albums/ui/packs_by_level/StickersPacksByLevelWindowQueueHandler.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevelProgressWidget.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"

namespace brevok::App::Albums::StickersPacksByLevel {

StickersPacksByLevelViewConfig StickersPacksByLevelAlbumsModuleInstaller::LoadViewConfig(
    const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "stickers_packs_by_level_view.json").string();
    std::ifstream file(source, std::ios::binary);
    // Starts as the text for a file that did not open; once the file is open, TryRead receives it
    // to report its own reason.
    std::string reason = "the file cannot be read";
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        nlohmann::json json;
        // Comments are accepted in this file. The object check matters because text such as [1, 2]
        // is valid JSON but has no named fields to load.
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return StickersPacksByLevelViewConfig::Load(json, source);
        }
        // No reason from the reader is taken to mean that the text parsed but was not an object.
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    // Both an unopened file and unusable content fall through to this point, so one message covers
    // them.
    platform::Log::Error("StickersPacksByLevelAlbumsModuleInstaller", "LoadViewConfig",
                         source + ": " + reason + "; defaults used");
    return {};
}

StickersPacksByLevelAlbumsModuleInstaller StickersPacksByLevelAlbumsModuleInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    return StickersPacksByLevelAlbumsModuleInstaller(LoadViewConfig(assetsRoot));
}

void StickersPacksByLevelAlbumsModuleInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda owns a copy of the config, so the factory does not depend on the installer still
    // existing when it runs.
    container.Bind<StickersPacksByLevelViewConfig>()
        .FromFactory([config = _viewConfig](platform::di::Container&) {
            return std::make_unique<StickersPacksByLevelViewConfig>(config);
        })
        .AsSingle();
    // Bound under its own type too, because the window queue handler takes the registry itself by
    // reference; the interfaces expose its Initialize and Dispose.
    container.BindInterfacesAndSelfTo<StickersPacksByLevelViewsRegistry>().AsSingle();
    container.Bind<StickersPacksByLevelWinsRuntimeDataController>().AsSingle();
    container.BindInterfacesTo<StickersPacksByLevelWinsHandler>().AsSingle();
    // Bound by interface only: the handler is offered as an IOrderedShowWindow, not under its
    // class name.
    container.BindInterfacesTo<StickersPacksByLevelWindowQueueHandler>().AsSingle();
    container.BindInterfacesTo<StickersPacksByLevelRuntimeDataValidator>().AsCached();
}

void StickersPacksByLevelAlbumsModuleInstaller::RegisterComponents(
    platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    AsyncAnimatorEventsPerformer::Register(registry, injectors);
    UIStickersPacksByLevelProgressWidget::Register(registry, injectors);
    UIStickersPacksByLevel::Register(registry, injectors);
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
