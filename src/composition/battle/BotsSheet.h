// The bots' balance sheet in the game: its processor writes the bots' configs and the bots'
// upgrade curves of the upgrades controller.
#pragma once

#include <memory>
#include <vector>

#include "app/balance/CsvSheetParser.h"
#include "bots/balance/BaseBotsSheetParsingProcessor.h"
#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "platform/di/Inject.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace project {

// Gives the sheet's parsing code the places it writes to. Most are whole configs returned by
// reference, so what is written lands in the shared objects themselves and no later step copies it
// over. Behaviours are reached one at a time by id, and upgrade curves arrive as a finished list.
class BotsCsvSheetParsingProcessor final : public brevok::Bots::BaseBotsSheetParsingProcessor {
public:
    using Inject =
        platform::di::Inject<brevok::Bots::BotsBehavioursConfig&, brevok::Bots::BotPresetsGroupsConfig&,
                             brevok::Bots::BotBehavioursGroupsConfig&, brevok::Bots::BotSkinsGroupsConfig&,
                             brevok::Skins::Upgrades::UpgradesConfigs&,
                             brevok::Bots::BotSkinsUpgradesConfig&>;
    // The Inject list above names the same six types in the same order as these parameters. A
    // config added to one has to be added to the other.
    BotsCsvSheetParsingProcessor(brevok::Bots::BotsBehavioursConfig& behaviours,
                                 brevok::Bots::BotPresetsGroupsConfig& presetsGroups,
                                 brevok::Bots::BotBehavioursGroupsConfig& behavioursGroups,
                                 brevok::Bots::BotSkinsGroupsConfig& skinsGroups,
                                 brevok::Skins::Upgrades::UpgradesConfigs& upgrades,
                                 brevok::Bots::BotSkinsUpgradesConfig& skinsUpgrades)
        : _behavioursConfig(behaviours),
          _presetsGroupsConfig(presetsGroups),
          _behavioursGroupsConfig(behavioursGroups),
          _skinsGroupsConfig(skinsGroups),
          _upgradesConfigs(upgrades),
          _skinsUpgradesConfig(skinsUpgrades) {}

    // Returns a pointer where the other getters return references, because the id comes from the
    // caller and may match no behaviour.
    brevok::Bots::BotBehaviourConfig* GetBehavioursContainer(const std::string& behaviourId) override;
    brevok::Bots::BotPresetsGroupsConfig& GetBotPresetsGroupsConfig() override {
        return _presetsGroupsConfig;
    }
    brevok::Bots::BotBehavioursGroupsConfig& GetBotBehavioursGroupsConfig() override {
        return _behavioursGroupsConfig;
    }
    brevok::Bots::BotSkinsGroupsConfig& GetBotSkinsGroupsConfig() override { return _skinsGroupsConfig; }
    brevok::Bots::BotSkinsUpgradesConfig& GetBotSkinsUpgradesConfig() override {
        return _skinsUpgradesConfig;
    }
    // Takes the list by value so that the curves can be moved on and not copied; a caller that is
    // done with its list should move it in.
    void SetBotsUpgrades(
        std::vector<std::pair<app::EUpgradeType, brevok::Gameplays::GainBalances>> upgrades) override;

private:
    // The configs are references that this class does not own, so all six must outlive the
    // processor.
    brevok::Bots::BotsBehavioursConfig& _behavioursConfig;
    brevok::Bots::BotPresetsGroupsConfig& _presetsGroupsConfig;
    brevok::Bots::BotBehavioursGroupsConfig& _behavioursGroupsConfig;
    brevok::Bots::BotSkinsGroupsConfig& _skinsGroupsConfig;
    // The one config without a getter: it is reached only through SetBotsUpgrades, which writes
    // just the bots' part of it.
    brevok::Skins::Upgrades::UpgradesConfigs& _upgradesConfigs;
    brevok::Bots::BotSkinsUpgradesConfig& _skinsUpgradesConfig;
};

// Ties the presets sheet's container to the processor above through the template's two arguments;
// the parsing itself is in the base classes.
class BotsCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<brevok::Bots::BotsPresetsSheetContainer,
                                                   BotsCsvSheetParsingProcessor> {
public:
    explicit BotsCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("BotsCsvSheetParser", std::move(config)) {}
};

// The "bots" sheet's parser, when the build lists it.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> BotsSheetParsers();

}  // namespace project
