/*
 * Describes to the CSV layer how each page's columns map onto the row structs, all in the
 * constructor. Binders are built from the inside out, and AddSheet then ties each page name to the
 * vector member of this container that receives its rows. The strings are the sheet's own page and
 * column names, so renaming one here means renaming it in the sheet.
 */
#include "daily/idle_earning/sheet/IdleEarningSheetContainer.h"

namespace brevok::IdleEarning {

IdleEarningSheetContainer::IdleEarningSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<Reward> reward;
    // The name table turns the cell's text into an ERewardType.
    reward.Column("type", &Reward::type, project::Rewards::RewardTypeExtensions::Names())
        .Column("id", &Reward::id)
        .Column("rate", &Reward::rate)
        .Column("show_rate", &Reward::show_rate);
    platform::CsvBinder<Elem> element;
    element.Nested("reward", &Elem::reward, reward);
    platform::CsvBinder<RewardsRow> rewardsRow;
    // This id is an int.
    rewardsRow.Column("id", &RewardsRow::Id).List("elements", &RewardsRow::elements, element);
    AddSheet("rewards", rewards, rewardsRow);

    platform::CsvBinder<IdleRewardRow> idleRow;
    idleRow.Column("id", &IdleRewardRow::Id)
        .Nested("idle_time", &IdleRewardRow::idle_time, Quenby::BalanceSheets::MinMaxIntValue::Binder())
        .Column("first_reward_time", &IdleRewardRow::first_reward_time)
        .Column("double_reward", &IdleRewardRow::double_reward);
    AddSheet("idle_reward", idle_reward, idleRow);

    platform::CsvBinder<InstantRewardRow> instantRow;
    instantRow.Column("id", &InstantRewardRow::Id)
        .Column("daily_count", &InstantRewardRow::daily_count)
        .Column("reward_time", &InstantRewardRow::reward_time)
        .Column("double_reward", &InstantRewardRow::double_reward);
    AddSheet("instant_reward", instant_reward, instantRow);
}

}  // namespace brevok::IdleEarning
