/*
 * Binds the daily_rewards columns to the fields of Row, with a nested reward in each list element.
 */
#include "daily/lucky_wheel/sheet/LuckyWheelSheetContainer.h"

namespace brevok::App::LuckyWheel {

LuckyWheelSheetContainer::LuckyWheelSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    // Built from the inside out, as the row binder takes the finished element binder.
    platform::CsvBinder<Elem> element;
    element.Nested("reward", &Elem::reward, project::Rewards::RewardSheetData::Binder());
    platform::CsvBinder<Row> row;
    row.Column("id", &Row::Id)
        .Column("weight", &Row::weight)
        .Column("is_jackpot", &Row::is_jackpot)
        .List("elements", &Row::elements, element);
    AddSheet("daily_rewards", DailyRewardsSheet, row);
}

}  // namespace brevok::App::LuckyWheel
