// Turns the daily operations sheet into the configuration: the opening level and modifier switch from
// the first configs row, and the level pool, modifier pool, objective groups, operations and reward
// sets replaced by the converted pages (an empty page is logged and empties its part). Found at load
// and logged: a pool modifier the battle has no config for (left out of the pool), and a mission
// reward id without a reward set. Always reports success.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/sheet/DailyOperationsSheetContainer.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Sheets {

class BaseDailyOperationsSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<DailyOperationsSheetContainer> {
public:
    platform::Task<bool> TryProcess(DailyOperationsSheetContainer& container) override;
    // The processing itself, without the task.
    void Process(const DailyOperationsSheetContainer& container);

protected:
    [[nodiscard]] virtual Configs::DailyOperationsConfig& GetConfig() = 0;
    [[nodiscard]] virtual const Gameplays::BattleModifiers::BattleModifiersConfig&
    GetBattleModifiersConfig() = 0;
};

class DailyOperationsCsvSheetParsingProcessor final : public BaseDailyOperationsSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<Configs::DailyOperationsConfig&,
                                        const Gameplays::BattleModifiers::BattleModifiersConfig&>;
    DailyOperationsCsvSheetParsingProcessor(
        Configs::DailyOperationsConfig& config,
        const Gameplays::BattleModifiers::BattleModifiersConfig& modifiers)
        : _config(config), _battleModifiers(modifiers) {}

protected:
    Configs::DailyOperationsConfig& GetConfig() override { return _config; }
    const Gameplays::BattleModifiers::BattleModifiersConfig& GetBattleModifiersConfig() override {
        return _battleModifiers;
    }

private:
    Configs::DailyOperationsConfig& _config;
    const Gameplays::BattleModifiers::BattleModifiersConfig& _battleModifiers;
};

class DailyOperationsCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<DailyOperationsSheetContainer,
                                                   DailyOperationsCsvSheetParsingProcessor> {
public:
    explicit DailyOperationsCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("DailyOperationsCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::App::DailyOperations::Sheets
