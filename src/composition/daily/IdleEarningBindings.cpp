/*
 * Forwards the idle-earning wiring to the feature's own installers, so callers deal only in
 * container, registry and parser types. The seams are bound at once into the container passed in,
 * while the menu module and the sheet parsers are only created here and handed back for the caller
 * to run.
 */
#include "composition/daily/IdleEarningBindings.h"

#include "daily/idle_earning/IdleEarningAssetInstaller.h"
#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningMiniShopSource.h"
#include "daily/idle_earning/IdleEarningViewController.h"
#include "platform/di/Container.h"

namespace project {

namespace IdleEarning = brevok::IdleEarning;

void InstallIdleEarningSeams(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    IdleEarning::IdleEarningConfigsAssetInstaller::FromAssets(assetsRoot).InstallBindings(container);
    // Bound by its interfaces alone, so consumers ask for an interface and not for this class, and
    // a single instance answers them.
    container.BindInterfacesTo<IdleEarning::IdleEarningMiniShopSource>().AsSingle();
}

std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeIdleEarningMainMenuModule() {
    return std::make_shared<IdleEarning::IdleEarningAssetInstaller>();
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> IdleEarningSheetParsers() {
    return IdleEarning::IdleEarningConfigsAssetInstaller::SheetParsers();
}

void RegisterIdleEarningComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    IdleEarning::RegisterIdleEarningComponents(registry, injectors);
}

}  // namespace project
