/*
 * Puts the bonus services, the behaviours and the analytics into one container around a single
 * BonusConfigs instance. Sharing that instance matters because behaviours keep references to its
 * entries and the balance sheet writes into them. The behaviours come from the installer list
 * given at construction, so the same bindings serve containers with and without a battle.
 */
#include "abilities/bonuses/BonusesAssetInstaller.h"

#include <memory>
#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusesAnalytics.h"
#include "abilities/bonuses/BonusesConfigWrapper.h"
#include "abilities/bonuses/BonusesService.h"
#include "abilities/bonuses/IConsumableCurrencyAnalytics.h"
#include "abilities/bonuses/PreBattleBonusesActivator.h"
#include "abilities/bonuses/PreBattleBonusesService.h"
#include "abilities/bonuses/behaviours/ExtraBaseBonusBehaviourInstaller.h"
#include "abilities/bonuses/behaviours/MovementSpeedBonusBehaviourInstaller.h"
#include "abilities/bonuses/behaviours/ProduceSpeedBonusBehaviourInstaller.h"

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Bonuses {

BonusesAssetInstaller::BehaviourInstallers BonusesAssetInstaller::DefaultBehaviourInstallers() {
    return {std::make_shared<ExtraBaseBonusBehaviourInstaller>(),
            std::make_shared<ProduceSpeedBonusBehaviourInstaller>(),
            std::make_shared<MovementSpeedBonusBehaviourInstaller>()};
}

void BonusesAssetInstaller::InstallBindings(platform::di::Container& container) {
    // The factory holds its own copy of the configs and builds the bound instance from it. Values
    // written into the bound instance later therefore never reach _configs, and a further
    // container starts again from the loaded content.
    container.Bind<BonusConfigs>()
        .FromFactory([configs = _configs](platform::di::Container&) {
            return std::make_unique<BonusConfigs>(configs);
        })
        .AsSingle();
    container.Bind<BonusesService>().AsSingle().NonLazy();
    container.Bind<PreBattleBonusesActivator>().AsSingle().NonLazy();
    container.Bind<BonusAmountService>().AsSingle().NonLazy();
    container.Bind<PreBattleBonusesService>().AsSingle();
    container.Bind<BonusesConfigWrapper>().AsSingle();
    // List order counts: it becomes the order of the registry, where the first behaviour of a kind
    // wins. An empty list binds no behaviour.
    for (const auto& installer : _behaviourInstallers) {
        installer->InstallBindings(container);
    }
    container.BindInterfacesAndSelfTo<BonusesAnalytics>().AsSingle();
}

}  // namespace brevok::Bonuses
