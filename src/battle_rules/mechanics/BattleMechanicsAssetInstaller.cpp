#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"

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
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {

BattleMechanicsAssetInstaller::BattleMechanicsAssetInstaller(
    BattleMechanicsConfig config, MechanicConfigsLibrary configs,
    std::vector<std::shared_ptr<BaseBattleMechanicModuleInstaller>> modulesInstallers)
    : _config(std::make_shared<BattleMechanicsConfig>(std::move(config))),
      _configs(std::make_shared<MechanicConfigsLibrary>(std::move(configs))),
      _modulesInstallers(std::move(modulesInstallers)) {}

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
    for (const std::shared_ptr<BaseBattleMechanicModuleInstaller>& module : _modulesInstallers) {
        module->InstallBindings(container);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
