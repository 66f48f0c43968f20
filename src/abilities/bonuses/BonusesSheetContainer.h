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
