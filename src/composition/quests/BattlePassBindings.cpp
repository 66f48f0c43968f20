/*
 * Joins the battle pass to the game by passing each request on to its own installers. The configs,
 * the sheet's parser, the menu module and the components are separate calls because they are
 * needed at different points of start-up.
 */
#include "composition/quests/BattlePassBindings.h"

#include "app/balance/BaseCsvSheetParser.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "quests/battle_pass/installers/BattlePassAssetInstaller.h"
#include "quests/battle_pass/installers/BattlePassConfigsAssetInstaller.h"
#include "quests/battle_pass/sheet/BattlePassSheetParsingProcessor.h"
#include "quests/battle_pass/ui/BattlePassUIComponents.h"

namespace project {

void InstallBattlePassConfigs(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    brevok::BattlePass::BattlePassConfigsAssetInstaller::FromAssets(assetsRoot).InstallBindings(container);
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> BattlePassSheetParsers() {
    // The template argument picks the parser class, and the first string names the sheet it
    // belongs to.
    return Quenby::BalanceSheets::ShippedSheetParsers<
        brevok::BattlePass::BalanceSheets::CsvSheets::BattlePassCsvSheetParser>("battle_pass",
                                                                                "BattlePassBindings");
}

std::shared_ptr<brevok::Menu::BaseMainMenuModuleInstaller> MakeBattlePassMainMenuModule() {
    // Returned under the base type, so the main menu can install it without including the battle
    // pass's headers.
    return std::make_shared<brevok::BattlePass::BattlePassAssetInstaller>();
}

void RegisterBattlePassComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    brevok::BattlePass::RegisterBattlePassUIComponents(registry, injectors);
}

}  // namespace project
