/*
 * Reads the JSON files of daily operations from an assets root and registers the feature's model
 * classes in a dependency container. The loaders share one reading helper that hands back an empty
 * object on failure, so the two main configs go through the same Load call with or without a
 * usable file. FromAssets puts those two configs into a new installer, and InstallBindings later
 * copies them into the factories that make the container's instances. The tutorial starter's
 * config stays outside this path: it goes straight to whoever calls its loader and is not bound
 * here.
 */
#include "daily/operations/DailyOperationsModelInstaller.h"

#include <fstream>
#include <sstream>

#include "app/balance/ShippedBalanceSheets.h"
#include "app/info/IDateTimeProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/progress/GameplayDataController.h"
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/config/DailyOperationsRemoteConfig.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/data/DailyOperationsPrefsProvider.h"
#include "daily/operations/data/DailyOperationsRuntimeDataSaveLoadProvider.h"
#include "daily/operations/data/DailyOperationsSystem.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/generation/DailyOperationsLevelResolver.h"
#include "daily/operations/generation/DailyOperationsPlayerSkinsSnapshotFactory.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "daily/operations/roll/DailyOperationsModifierRollService.h"
#include "daily/operations/sheet/DailyOperationsSheetParsingProcessor.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::DailyOperations {

namespace {

// The JSON object of the file; false (logged) when it does not read.
bool ReadObject(const std::string& source, nlohmann::json& json) {
    std::ifstream file(source, std::ios::binary);
    // Preset for a file that does not open, because the block in which TryRead receives this
    // string is then skipped.
    std::string reason = "the file cannot be read";
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        // Both conditions are needed: a text such as [1, 2] is valid JSON, but the callers read
        // named members, so anything other than an object at the top level is refused.
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return true;
        }
        // Keeps the log entry below from naming the file without giving a cause.
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("DailyOperationsModelInstaller", "LoadConfig",
                         source + ": " + reason + "; defaults used");
    // After a refused text, json can still hold the parsed value, for example an array. The reset
    // guarantees an object to callers that ignore the result and pass json on to Load.
    json = nlohmann::json::object();
    return false;
}

}  // namespace

Configs::DailyOperationsConfig DailyOperationsModelInstaller::LoadConfig(
    const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "daily_operations.json").string();
    nlohmann::json json;
    (void)ReadObject(source, json);
    // Runs after a failed read too, and then receives an empty object; source goes along in both
    // cases.
    return Configs::DailyOperationsConfig::Load(json, source);
}

Configs::DailyOperationsRewardGiftBoxesConfig DailyOperationsModelInstaller::LoadGiftBoxes(
    const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "daily_operations_gift_boxes.json").string();
    nlohmann::json json;
    (void)ReadObject(source, json);
    // As with the main config, a failed read is not treated separately here: Load gets the empty
    // object.
    return Configs::DailyOperationsRewardGiftBoxesConfig::Load(json, source);
}

DailyOperationsTutorialStarterConfig DailyOperationsModelInstaller::LoadTutorialStarterConfig(
    const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "daily_operations_tutorial.json").string();
    nlohmann::json json;
    DailyOperationsTutorialStarterConfig config;
    // Set before the read, so that the early return below gives a switched-off starter whatever
    // default the struct has.
    config._isEnabled = false;
    // The one loader that acts on the result: on failure no field is read and the two ids keep the
    // struct's own defaults.
    if (!ReadObject(source, json)) {
        return config;
    }
    platform::JsonRecordReader reader(json, source, "DailyOperationsTutorialStarterConfig");
    reader.Read("is_enabled", config._isEnabled);
    reader.Read("starter_id", config._starterId);
    reader.Read("tutorial_id", config._tutorialId);
    return config;
}

DailyOperationsModelInstaller DailyOperationsModelInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    // The files are read here, once, and not when the bindings are installed. Each is read on its
    // own, so a broken gift box file does not affect the operations config.
    return DailyOperationsModelInstaller(LoadConfig(assetsRoot), LoadGiftBoxes(assetsRoot));
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
DailyOperationsModelInstaller::SheetParsers() {
    // Static like the loaders, so the parsers can be had without reading a config file or creating
    // an installer.
    return Quenby::BalanceSheets::ShippedSheetParsers<Sheets::DailyOperationsCsvSheetParser>(
        "daily_operations", "DailyOperationsModelInstaller");
}

void DailyOperationsModelInstaller::InstallBindings(platform::di::Container& container) {
    // The lambda captures a copy of the config, not the installer, so the factory still works if
    // the installer is gone by the time the container asks for the object.
    container.Bind<Configs::DailyOperationsConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            // The instance is a further copy, made from the captured one. Changes made to the
            // container's config therefore reach neither the capture nor the installer's own
            // member.
            return std::make_unique<Configs::DailyOperationsConfig>(config);
        })
        .AsSingle();
    container.Bind<Configs::DailyOperationsRewardGiftBoxesConfig>()
        .FromFactory([giftBoxes = _giftBoxes](platform::di::Container&) {
            return std::make_unique<Configs::DailyOperationsRewardGiftBoxesConfig>(giftBoxes);
        })
        .AsSingle();
    container.Bind<Configs::DailyOperationsRemoteConfig>().AsSingle();
    container.Bind<Configs::DailyOperationsConfigProvider>().AsSingle();
    // NonLazy, here and on DailyOperationsSystem below, has the object created without waiting for
    // another class to ask for it. Dropping it would delay its work until a first request.
    container.BindInterfacesAndSelfTo<Configs::DailyOperationsAvailableStateProvider>().AsSingle().NonLazy();

    container.Bind<Data::DailyOperationsPrefsProvider>().AsSingle();
    container.Bind<Data::DailyOperationsRuntimeDataSaveLoadProvider>().AsSingle();
    container.Bind<Data::DailyOperationsCurrentRuntimeDataController>().AsSingle();
    container.BindInterfacesAndSelfTo<Data::DailyOperationsSystem>().AsSingle().NonLazy();

    container.Bind<DailyOperationsLevelResolver>().AsSingle();
    // Bound under its interfaces as well, but without NonLazy, so it is created on demand like the
    // services around it.
    container.BindInterfacesAndSelfTo<DailyOperationsPlayerSkinsSnapshotFactory>().AsSingle();
    container.Bind<DailyOperationsModifierRollService>().AsSingle();
    container.Bind<DailyOperationsGeneratorController>().AsSingle();
    container.Bind<DailyOperationsProgressService>().AsSingle();
    container.Bind<DailyOperationsStateQueryService>().AsSingle();
}

}  // namespace brevok::App::DailyOperations
