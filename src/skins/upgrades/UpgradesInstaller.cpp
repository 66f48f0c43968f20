/*
 * Registers the campaign's upgrade services as singletons and, separately, builds the parsers for
 * the shipped upgrades sheet. The services share one set of upgrade curves that starts from
 * built-in defaults, so values can be read before a sheet is parsed. The ads gate is bound
 * conditionally, which makes the order of installers matter.
 */
#include "skins/upgrades/UpgradesInstaller.h"

#include <memory>

#include "app/balance/ShippedBalanceSheets.h"
#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "battle/levels/ILevelController.h"
#include "battle/meta/MetaController.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/progress/ILevelSystem.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/UpgradesAnalytics.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"
#include "skins/upgrades/UpgradesSheetParsingProcessor.h"

namespace brevok::Skins::Upgrades {

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> UpgradesInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<UpgradesCsvSheetParser>("upgrades",
                                                                              "UpgradesInstaller");
}

void UpgradesInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<UpgradesConfigs>()
        .FromFactory([](platform::di::Container&) {
            // The sheet processor replaces curves inside this one instance through a reference, so
            // providers holding the same reference see new values without being rebuilt.
            return std::make_unique<UpgradesConfigs>(UpgradesConfigs::CreateDefault());
        })
        .AsSingle();
    container.Bind<PlayerUpgradesDataProvider>().AsSingle();
    container.Bind<BotsUpgradesDataProvider>().AsSingle();
    container.Bind<NeutralUpgradesDataProvider>().AsSingle();
    // The PvP and daily-operations providers join with their modes.
    container.BindInterfacesAndSelfTo<MainSagaUpgradesModeProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<UpgradesController>().AsSingle();
    // The upgrade screens' ads gate answers "not available" until it lands.
    if (!container.HasBinding(typeid(IUpgradeRewardedAds))) {
        // Reached only when nothing has bound the gate yet, so an installer with its own
        // IUpgradeRewardedAds has to run before this one to take precedence.
        container.BindInterfacesTo<NoUpgradeRewardedAds>().AsSingle();
    }
    container.Bind<UpgradeItemDataProvider>().AsSingle().NonLazy();
}

}  // namespace brevok::Skins::Upgrades
