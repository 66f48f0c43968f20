/*
 * Joins the roaming bonus to the game by handing each request to the feature's own installers.
 * Configs are bound straight into the given container, whereas the menu module and the sheet
 * parsers are returned for the caller to run.
 */
#include "composition/daily/RoamingBonusBindings.h"

#include "daily/roaming_bonus/RoamingBonusAssetInstaller.h"
#include "daily/roaming_bonus/RoamingBonusConfigsAssetInstaller.h"

namespace project {

void InstallRoamingBonusConfigs(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    brevok::RoamingBonus::RoamingBonusConfigsAssetInstaller::FromAssets(assetsRoot)
        .InstallBindings(container);
}

// The flag is fixed when the module is built, so it must be known before the menu's bindings are
// installed.
std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeRoamingBonusMainMenuModule(bool devPanel) {
    return std::make_shared<brevok::RoamingBonus::RoamingBonusAssetInstaller>(devPanel);
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> RoamingBonusSheetParsers() {
    return brevok::RoamingBonus::RoamingBonusConfigsAssetInstaller::SheetParsers();
}

void RegisterRoamingBonusComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    brevok::RoamingBonus::RegisterRoamingBonusComponents(registry, injectors);
}

}  // namespace project
