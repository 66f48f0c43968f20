/*
 * Loads the mechanics' JSON configs and turns them into container bindings. FromAssets does the
 * file reading: it parses each document, passes them to the config loaders and builds an installer
 * holding the results and the module list. InstallBindings then works from memory alone,
 * registering the configs, the views and the system before the modules add their own bindings.
 */
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingsMechanicModuleInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/BattleMechanicsSystem.h"
#include "battle_rules/mechanics/common/IBattleMechanicService.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingsMechanicModuleInstaller.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsMechanicModuleInstaller.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZonesMechanicModuleInstaller.h"
#include "battle_rules/mechanics/turret/TurretBuildingsMechanicModuleInstaller.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/Json.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// Parses one document, so "turret_buildings" becomes turret_buildings.json in the folder. A
// failure is logged and returned as an empty optional rather than thrown, which lets the remaining
// files load.
std::optional<nlohmann::json> ReadConfig(const std::filesystem::path& folder, const std::string& name) {
    nlohmann::json document;
    const std::filesystem::path path = folder / (name + ".json");
    if (!platform::Json::TryParseFile(path.string(), document)) {
        platform::Log::Error("BattleMechanicsAssetInstaller", "FromAssets",
                             path.string() + " could not be read; that mechanic has no configs");
        return std::nullopt;
    }
    return document;
}

// Turns an empty optional into null. The pointer refers into the optional passed in, so it is good
// only while that object lives; do not call this with a temporary.
const nlohmann::json* Or(const std::optional<nlohmann::json>& document) {
    return document ? &*document : nullptr;
}

}  // namespace

// The configs are moved into shared pointers so that the factories made in InstallBindings can
// share them instead of each capturing a full copy.
BattleMechanicsAssetInstaller::BattleMechanicsAssetInstaller(
    BattleMechanicsConfig config, MechanicConfigsLibrary configs,
    std::vector<std::shared_ptr<BaseBattleMechanicModuleInstaller>> modulesInstallers)
    : _config(std::make_shared<BattleMechanicsConfig>(std::move(config))),
      _configs(std::make_shared<MechanicConfigsLibrary>(std::move(configs))),
      _modulesInstallers(std::move(modulesInstallers)) {}

BattleMechanicsAssetInstaller BattleMechanicsAssetInstaller::FromAssets(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path folder = assetsRoot / "configs" / "battle_mechanics";
    const auto turrets = ReadConfig(folder, "turret_buildings");
    const auto shields = ReadConfig(folder, "shield_buildings");
    const auto propagandas = ReadConfig(folder, "propaganda_buildings");
    const auto zones = ReadConfig(folder, "movement_speed_zones");
    const auto bonuses = ReadConfig(folder, "additional_fighters_buildings");
    const auto preview = ReadConfig(folder, "battle_mechanics");
    const std::string source = "configs/battle_mechanics";
    // The two kinds of config treat a failed read differently: the preview falls back to a
    // default-constructed BattleMechanicsConfig, while the five mechanics' documents reach the
    // library's loader as null. The pointers from Or refer to this function's locals, which
    // outlive the call.
    return BattleMechanicsAssetInstaller(
        preview ? BattleMechanicsConfig::Load(*preview, source + "/battle_mechanics") : BattleMechanicsConfig(),
        MechanicConfigsLibrary::Load(Or(turrets), Or(shields), Or(propagandas), Or(zones), Or(bonuses), source),
        AllModules());
}

// A new mechanic kind needs an entry here to be installed through FromAssets, and its position
// counts, since InstallBindings walks the list from front to back.
std::vector<std::shared_ptr<BaseBattleMechanicModuleInstaller>> BattleMechanicsAssetInstaller::AllModules() {
    return {std::make_shared<TurretBuildingsMechanicModuleInstaller>(),
            std::make_shared<ShieldBuildingsMechanicModuleInstaller>(),
            std::make_shared<PropagandaBuildingsMechanicModuleInstaller>(),
            std::make_shared<MovementSpeedZonesMechanicModuleInstaller>(),
            std::make_shared<AdditionalFightersBuildingsMechanicModuleInstaller>()};
}

void BattleMechanicsAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The container owns its copies: an installer is gone once its bindings are made.
    container.Bind<BattleMechanicsConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            // The lambda captures the shared pointer by value and not this, so the config it
            // copies from stays alive inside the factory after the installer is destroyed.
            return std::make_unique<BattleMechanicsConfig>(*config);
        })
        .AsSingle();
    container.Bind<MechanicConfigsLibrary>()
        .FromFactory([configs = _configs](platform::di::Container&) {
            return std::make_unique<MechanicConfigsLibrary>(*configs);
        })
        .AsSingle();
    container.Bind<BattleMechanicViews>().AsSingle();
    container.BindInterfacesAndSelfTo<BattleMechanicsSystem>().AsSingle().NonLazy();
    // The modules are dereferenced unchecked, so a list given to the constructor must hold no null
    // entries.
    for (const std::shared_ptr<BaseBattleMechanicModuleInstaller>& module : _modulesInstallers) {
        module->InstallBindings(container);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
