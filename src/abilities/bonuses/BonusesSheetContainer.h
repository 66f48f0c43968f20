// The bonuses balance sheet: one page "configs", one row per bonus kind (id = the member name).
#pragma once

#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "battle/rewards/EBonusType.h"
#include "platform/di/Inject.h"

namespace brevok::Bonuses {

class BonusConfigs;

struct ConsumablesConfigsSheetRow {
    // The largest impact a bonus may have: impacts are factors on a battle value, tuned near 1.
    static constexpr float MaxImpact = 100.0f;
    // The largest start amount or price in Hard a bonus may have: far above any tuned one.
    static constexpr int MaxAmount = 1'000'000;

    EBonusType id = EBonusType::EXTRA_BASE;
    int activate_from_level = 0;
    float impact_value = 0.0f;
    int start_amount = 0;
    bool tutorial_enabled = false;
    int price_in_hard = 0;
};

class BonusesSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit BonusesSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);
    // The row check: a level from 0 to GainBalances::MaxLevel, impact and amounts within the caps.
    static void Check(const ConsumablesConfigsSheetRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    std::vector<ConsumablesConfigsSheetRow> configs;
};

// Copies each row into its kind's config; a kind without a config is skipped with a warning.
class BonusesCsvSheetParsingProcessor final
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<BonusesSheetContainer> {
public:
    using Inject = platform::di::Inject<BonusConfigs&>;
    explicit BonusesCsvSheetParsingProcessor(BonusConfigs& configs) : _configs(configs) {}
    platform::Task<bool> TryProcess(BonusesSheetContainer& container) override;

private:
    BonusConfigs& _configs;
};

using BonusesCsvSheetParser =
    Quenby::BalanceSheets::CsvSheetParser<BonusesSheetContainer, BonusesCsvSheetParsingProcessor>;

}  // namespace brevok::Bonuses
