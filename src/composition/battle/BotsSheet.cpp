/*
 * Holds the two parts of the bots' sheet processor that do more than return a config, and makes
 * the sheet's parsers. A behaviour is looked up by id for the parser to fill in, and the upgrade
 * curves are repacked for the upgrades' configs.
 */
#include "composition/battle/BotsSheet.h"

#include "app/balance/ShippedBalanceSheets.h"
#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "platform/core/Log.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace project {

// The lookup gives a pointer to const, but the parser has to write to the behaviour. The cast fits
// because the config is held here by a non-const reference.
brevok::Bots::BotBehaviourConfig* BotsCsvSheetParsingProcessor::GetBehavioursContainer(
    const std::string& behaviourId) {
    // The lookup logs an unknown id itself.
    return const_cast<brevok::Bots::BotBehaviourConfig*>(_behavioursConfig.GetBehaviourConfig(behaviourId));
}

void BotsCsvSheetParsingProcessor::SetBotsUpgrades(
    std::vector<std::pair<app::EUpgradeType, brevok::Gameplays::GainBalances>> upgrades) {
    std::vector<brevok::Skins::Upgrades::UpgradeGainBalances> balances;
    balances.reserve(upgrades.size());
    // The list was passed by value, so its gains can be moved out. Three pairs give three balances
    // in the same order, and an empty list still sets an empty balance.
    for (auto& [type, gains] : upgrades) {
        balances.emplace_back(type, std::move(gains));
    }
    _upgradesConfigs.BotsUpgradesConfig().SetBalance(std::move(balances));
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> BotsSheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<BotsCsvSheetParser>("bots", "BotsSheet");
}

}  // namespace project
