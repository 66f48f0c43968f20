/*
 * Maps the columns of the offers page onto nested row structs. Binders are built from the
 * innermost struct outwards, because each Nested or List call takes a binder that has already been
 * filled. The finished row binder is then registered with the vector of rows it describes.
 */
#include "offers/sheet/OffersSheetContainer.h"

#include "offers/trackers/OfferConditionTypeNames.h"

namespace brevok::OfferSystem::BalanceSheets {

OffersSheetContainer::OffersSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<OfferCondition> condition;
    condition.Column("id", &OfferCondition::id)
        .Column("type", &OfferCondition::type, EOfferConditionTypeNames())
        .Column("field", &OfferCondition::field, EOfferFieldTypeNames())
        .Column("value", &OfferCondition::value);
    platform::CsvBinder<OfferSheetCondition> element;
    // The wrapper struct adds the "condition" step to the path, so an id is read from
    // elements[i].condition.id and not from elements[i].id.
    element.Nested("condition", &OfferSheetCondition::condition, condition);
    platform::CsvBinder<OfferSheetTime> time;
    time.Column("duration", &OfferSheetTime::duration)
        .Column("repeat_type", &OfferSheetTime::repeat_type)
        .Column("cooldown", &OfferSheetTime::cooldown);
    platform::CsvBinder<OfferSheetRow> row;
    row.Column("id", &OfferSheetRow::Id)
        .Column("is_enabled", &OfferSheetRow::is_enabled)
        .Column("product_id", &OfferSheetRow::product_id)
        .Column("style_id", &OfferSheetRow::style_id)
        .Column("priority", &OfferSheetRow::priority)
        .Column("placement", &OfferSheetRow::placement)
        .Column("confirm_on_close", &OfferSheetRow::confirm_on_close)
        .Nested("time", &OfferSheetRow::time, time)
        .List("elements", &OfferSheetRow::elements, element);
    // Members are constructed before this body runs, so offers_configs already exists when it is
    // registered.
    AddSheet(PageId, offers_configs, row);
}

}  // namespace brevok::OfferSystem::BalanceSheets
