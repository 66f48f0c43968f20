/*
 * Declares how the columns of the two pages map onto the row structs and registers each page with
 * the vector that receives its rows. Small binders are built first and nested into the row
 * binders, so each must be complete before it is used. The processor later reads the filled
 * vectors.
 */
#include "daily/roaming_bonus/sheet/RoamingBonusSheetContainer.h"

namespace brevok::RoamingBonus {

RoamingBonusSheetContainer::RoamingBonusSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<ConfigRow> config;
    // A config value is filled only if its column is bound here; the texts are the column names
    // looked up in the page.
    config.Column("id", &ConfigRow::Id)
        .Column("available_from_level", &ConfigRow::available_from_level)
        .Nested("cooldown_time", &ConfigRow::cooldown_time, Quenby::BalanceSheets::MinMaxFloatValue::Binder())
        .Column("moving_time", &ConfigRow::moving_time)
        .Column("daily_max_count", &ConfigRow::daily_max_count);
    AddSheet("configs", configs, config);

    platform::CsvEnumNames<app::ECostType> costTypes;
    // The accepted names come from MemberName, so the sheet must use the same spelling. NONE is
    // listed as well, which leaves its refusal to the processor.
    for (app::ECostType type : {app::ECostType::NONE, app::ECostType::ADS, app::ECostType::FREE}) {
        costTypes.emplace_back(app::CostTypeExtensions::MemberName(type), type);
    }
    platform::CsvBinder<Cost> cost;
    cost.Column("type", &Cost::type, costTypes).Column("amount", &Cost::amount);
    platform::CsvBinder<Elem> element;
    element.Nested("reward", &Elem::reward, project::Rewards::RewardSheetData::Binder());
    platform::CsvBinder<RewardRow> reward;
    reward.Column("id", &RewardRow::Id)
        .Nested("cost", &RewardRow::cost, cost)
        .List("elements", &RewardRow::elements, element);
    // Rows of a cost type the popup cannot offer are refused one by one, with their key, by the processor.
    AddSheet("rewards", rewards, reward);
}

}  // namespace brevok::RoamingBonus
