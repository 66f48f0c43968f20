/*
 * Declares how the columns of the two booster pages map to row structs. Binders are built from the
 * inside out, reward into element and element into row, because each outer binder takes the
 * finished inner one. Reading values and judging them are left to other code.
 */
#include "skins/boosters/sheet/BoostersSheetContainer.h"

namespace brevok::Boosters {

BoostersSheetContainer::BoostersSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    using Quenby::BalanceSheets::MinMaxIntValue;
    platform::CsvBinder<RewardData> reward;
    reward.Column("type", &RewardData::type, project::Rewards::RewardTypeExtensions::Names())
        .Column("id", &RewardData::id)
        .Nested("amount", &RewardData::amount, MinMaxIntValue::Binder())
        .Column("weight", &RewardData::weight)
        .Column("pity_timer", &RewardData::pity_timer);
    platform::CsvBinder<Element> element;
    // The nesting makes up the column path: a cell under "elements[2].reward.weight" lands in
    // elements[2].reward.weight of its row.
    element.Nested("reward", &Element::reward, reward);
    platform::CsvBinder<BoosterRewardsRow> row;
    row.Column("id", &BoosterRewardsRow::Id)
        .Column("style_id", &BoosterRewardsRow::style_id)
        .Nested("rolls_count", &BoosterRewardsRow::rolls_count, MinMaxIntValue::Binder())
        .List("elements", &BoosterRewardsRow::elements, element);
    // Row problems refuse the row alone (with its booster id), not the page: the processor checks them.
    AddSheet("rewards", rewards, row);

    platform::CsvBinder<BoosterPlacementRow> placement;
    placement.Column("id", &BoosterPlacementRow::Id, BoosterPlacementExtensions::Names())
        .Column("booster_id", &BoosterPlacementRow::booster_id);
    // AddSheet is called in the constructor's body, where the member vectors already exist; the
    // base constructor runs before they do.
    AddSheet("placements", placements, placement);
}

}  // namespace brevok::Boosters
