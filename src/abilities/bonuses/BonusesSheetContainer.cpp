/*
 * Describes the "configs" page to the sheet parser, limits what its rows may hold and carries
 * accepted values into the bonus configs. The container's constructor registers the columns and
 * the row check, parsing fills the configs vector, and the processor then writes each row into the
 * config of the same kind.
 */
#include "abilities/bonuses/BonusesSheetContainer.h"

#include <string>

#include "abilities/bonuses/BonusConfigs.h"
#include "battle/balance/GainBalances.h"
#include "platform/core/Log.h"

namespace brevok::Bonuses {

BonusesSheetContainer::BonusesSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    // Built from the full list of kinds, so a new kind listed there is readable in the id column
    // without a change here.
    platform::CsvEnumNames<EBonusType> names;
    for (EBonusType type : BonusTypeExtensions::All) {
        names.emplace_back(std::string(BonusTypeExtensions::MemberName(type)), type);
    }
    platform::CsvBinder<ConsumablesConfigsSheetRow> binder;
    // The strings are the sheet's column names and must match it; the member pointers can be
    // renamed freely.
    binder.Column("id", &ConsumablesConfigsSheetRow::id, names)
        .Column("activate_from_level", &ConsumablesConfigsSheetRow::activate_from_level)
        .Column("impact_value", &ConsumablesConfigsSheetRow::impact_value)
        .Column("start_amount", &ConsumablesConfigsSheetRow::start_amount)
        .Column("tutorial_enabled", &ConsumablesConfigsSheetRow::tutorial_enabled)
        .Column("price_in_hard", &ConsumablesConfigsSheetRow::price_in_hard);
    AddSheet("configs", configs, binder, RowCheck<ConsumablesConfigsSheetRow>(Check));
}

void BonusesSheetContainer::Check(const ConsumablesConfigsSheetRow& row,
                                  Quenby::BalanceSheets::SheetRowCheck& check) {
    // Zero is allowed in all four columns, while -1 or a start amount of 1,000,001 is out of
    // range. The id and the tutorial flag have no numeric range to check.
    check.WholeInRange("activate_from_level", row.activate_from_level, 0, Gameplays::GainBalances::MaxLevel);
    check.InRange("impact_value", row.impact_value, 0.0, ConsumablesConfigsSheetRow::MaxImpact);
    check.WholeInRange("start_amount", row.start_amount, 0, ConsumablesConfigsSheetRow::MaxAmount);
    check.WholeInRange("price_in_hard", row.price_in_hard, 0, ConsumablesConfigsSheetRow::MaxAmount);
}

platform::Task<bool> BonusesCsvSheetParsingProcessor::TryProcess(BonusesSheetContainer& container) {
    for (const ConsumablesConfigsSheetRow& row : container.configs) {
        // The pointer leads into the shared configs, so the write below is seen by every behaviour
        // holding a reference to that entry.
        BonusConfig* config = _configs.GetBonusConfig(row.id);
        if (config == nullptr) {
            platform::Log::Warning("BaseBonusesSheetParsingProcessor", "SetBonusConfigsContainer",
                                   "BonusConfig for bonusType " +
                                       std::string(BonusTypeExtensions::MemberName(row.id)) +
                                       " is null. Skipping.");
            continue;
        }
        // These values are positional, and the impact comes before the level, the reverse of the
        // row's field order. If two rows name one kind, the later row is written last.
        config->SetBonusData({row.id, row.impact_value, row.activate_from_level, row.start_amount,
                              row.tutorial_enabled, row.price_in_hard});
    }
    co_return true;
}

}  // namespace brevok::Bonuses
