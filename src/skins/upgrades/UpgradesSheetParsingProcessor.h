// Copies the upgrades sheet into the player's value and cost curves and the neutral side's level
// curves. A config whose pages are empty keeps its arrays (logged); a type missing from a page it
// needs fails the sheet and keeps that config's arrays. Arrays are replaced whole.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "skins/upgrades/UpgradesSheetContainer.h"

namespace brevok::Skins::Upgrades {

class NeutralUpgradesConfig;
class PlayerUpgradesConfig;
class UpgradesConfigs;

class BaseUpgradesSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<UpgradesSheetContainer> {
public:
    platform::Task<bool> TryProcess(UpgradesSheetContainer& container) override;

protected:
    [[nodiscard]] virtual PlayerUpgradesConfig& GetPlayerUpgradesConfig() = 0;
    [[nodiscard]] virtual NeutralUpgradesConfig& GetNeutralUpgradesConfig() = 0;

private:
    [[nodiscard]] bool SetPlayerUpgradesConfig(const UpgradesSheetContainer& container);
    [[nodiscard]] bool SetNeutralUpgradesConfig(const UpgradesSheetContainer& container);
};

class UpgradesCsvSheetParsingProcessor final : public BaseUpgradesSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<UpgradesConfigs&>;
    explicit UpgradesCsvSheetParsingProcessor(UpgradesConfigs& configs) : _upgradesConfigs(configs) {}

protected:
    PlayerUpgradesConfig& GetPlayerUpgradesConfig() override;
    NeutralUpgradesConfig& GetNeutralUpgradesConfig() override;

private:
    UpgradesConfigs& _upgradesConfigs;
};

class UpgradesCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<UpgradesSheetContainer, UpgradesCsvSheetParsingProcessor> {
public:
    explicit UpgradesCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("UpgradesCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::Skins::Upgrades
