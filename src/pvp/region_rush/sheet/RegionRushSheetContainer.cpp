#include "pvp/region_rush/sheet/RegionRushSheetContainer.h"

namespace brevok::RegionRush {

RegionRushSheetContainer::RegionRushSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<Elem> element;
    element.Nested("reward", &Elem::reward, project::Rewards::RewardSheetData::Binder());
    platform::CsvBinder<Row> row;
    row.Column("id", &Row::Id)
        .Column("levels_per_minute", &Row::levels_per_minute)
        .Nested("random_range", &Row::random_range, Quenby::BalanceSheets::MinMaxFloatValue::Binder())
        .Column("levels_in_stage", &Row::levels_in_stage)
        .List("elements", &Row::elements, element);
    // Bad rows are refused one by one, with their key, by the processor.
    AddSheet("stages", stages, row);
}

}  // namespace brevok::RegionRush
