/*
 * Declares which column fills which field of the row structs. Binders are built from the inside
 * out: the cell group, the list element that nests it, then the row that lists the elements. Each
 * finished row binder is registered for a daily and a weekly page, together with the member vector
 * that belongs to that page.
 */
#include "quests/game/sheet/QuestsSheetContainer.h"

namespace Dravik::Quests::BalanceSheets {

QuestsSheetContainer::QuestsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<RequirementToCompleteData> requirement;
    requirement.Column("type", &RequirementToCompleteData::type)
        .Column("amount", &RequirementToCompleteData::amount)
        .Column("data", &RequirementToCompleteData::data);
    platform::CsvBinder<QuestElem> questElem;
    questElem.Nested("requirement_to_complete", &QuestElem::requirement_to_complete, requirement);
    platform::CsvBinder<QuestRow> quest;
    quest.Column("id", &QuestRow::Id)
        .Column("is_active", &QuestRow::is_active)
        .Column("weight", &QuestRow::weight)
        .Column("trophyroad_points", &QuestRow::trophyroad_points)
        .List("elements", &QuestRow::elements, questElem);
    // Both quest pages share one binder, so a column added to it applies to daily and weekly
    // alike.
    AddSheet("daily_quests", daily_quests, quest);
    AddSheet("weekly_quests", weekly_quests, quest);

    platform::CsvBinder<TrophyroadRewardData> reward;
    // This "id" belongs to the reward item inside an element; the row's own "id" is bound
    // separately below.
    reward.Column("type", &TrophyroadRewardData::type)
        .Column("id", &TrophyroadRewardData::id)
        .Column("amount", &TrophyroadRewardData::amount);
    platform::CsvBinder<TrophyroadElem> trophyElem;
    trophyElem.Nested("reward", &TrophyroadElem::reward, reward);
    platform::CsvBinder<TrophyroadRow> trophy;
    trophy.Column("id", &TrophyroadRow::Id)
        .Column("points_to_claim", &TrophyroadRow::points_to_claim)
        .List("elements", &TrophyroadRow::elements, trophyElem);
    AddSheet("daily_trophyroad", daily_trophyroad, trophy);
    AddSheet("weekly_trophyroad", weekly_trophyroad, trophy);
}

}  // namespace Dravik::Quests::BalanceSheets
