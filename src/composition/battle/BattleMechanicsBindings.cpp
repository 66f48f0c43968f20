#include "composition/battle/BattleMechanicsBindings.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/camera/CameraController_v2.h"
#include "battle/levels/ILevelController.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/BattleMechanicsRenderer.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SortingLayers.h"
#include "platform/store/Json.h"

namespace project {
namespace {

namespace Mechanics = brevok::Gameplays::BattleMechanics;

std::optional<nlohmann::json> ReadConfig(const std::filesystem::path& folder, const std::string& name) {
    nlohmann::json document;
    const std::filesystem::path path = folder / (name + ".json");
    if (!platform::Json::TryParseFile(path.string(), document)) {
        platform::Log::Error("BattleMechanicsBindings", "MakeBattleMechanicsInstaller",
                             path.string() + " could not be read; that mechanic has no configs");
        return std::nullopt;
    }
    return document;
}

const nlohmann::json* Or(const std::optional<nlohmann::json>& document) {
    return document ? &*document : nullptr;
}

}  // namespace

std::shared_ptr<platform::di::IInstaller> MakeBattleMechanicsInstaller(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path folder = assetsRoot / "configs" / "battle_mechanics";
    const auto turrets = ReadConfig(folder, "turret_buildings");
    const auto shields = ReadConfig(folder, "shield_buildings");
    const auto propagandas = ReadConfig(folder, "propaganda_buildings");
    const auto zones = ReadConfig(folder, "movement_speed_zones");
    const auto bonuses = ReadConfig(folder, "additional_fighters_buildings");
    const auto preview = ReadConfig(folder, "battle_mechanics");
    const std::string source = "configs/battle_mechanics";
    return std::make_shared<Mechanics::BattleMechanicsAssetInstaller>(
        preview ? Mechanics::BattleMechanicsConfig::Load(*preview, source + "/battle_mechanics")
                : Mechanics::BattleMechanicsConfig(),
        Mechanics::MechanicConfigsLibrary::Load(Or(turrets), Or(shields), Or(propagandas), Or(zones), Or(bonuses),
                                                source),
        Mechanics::BattleMechanicsAssetInstaller::AllModules());
}

void InstallBattleMechanicsViews(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<Mechanics::BattleMechanicsRenderer>().AsSingle().NonLazy();
}

}  // namespace project
