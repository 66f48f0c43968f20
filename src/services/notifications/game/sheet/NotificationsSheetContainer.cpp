/*
 * Builds the column map of the "groups" page from the innermost struct outwards and hands it, with
 * the vector that belongs to it, to the base container.
 */
#include "services/notifications/game/sheet/NotificationsSheetContainer.h"

namespace Dravik::Notifications {

NotificationsSheetContainer::NotificationsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    using Sheet = GroupsNotificationsSheet;
    platform::CsvBinder<Sheet::Message> message;
    message.Column("title", &Sheet::Message::title).Column("body", &Sheet::Message::body);
    platform::CsvBinder<Sheet::Elem> elem;
    elem.Nested("message", &Sheet::Elem::message, message);
    platform::CsvBinder<Sheet::Icons> icons;
    icons.Column("small", &Sheet::Icons::small).Column("large", &Sheet::Icons::large);
    platform::CsvBinder<Sheet::Row> row;
    // The names chain into a column path: List "elements", Nested "message" and Column "title"
    // give elements[0].message.title, so a string changed here no longer matches its column.
    row.Column("id", &Sheet::Row::Id)
        .Column("has_condition", &Sheet::Row::has_condition)
        .Column("can_be_in_row", &Sheet::Row::can_be_in_row)
        .Column("can_be_in_same_day", &Sheet::Row::can_be_in_same_day)
        .Nested("icons", &Sheet::Row::icons, icons)
        .List("elements", &Sheet::Row::elements, elem);
    AddSheet("groups", groups, row);
}

}  // namespace Dravik::Notifications
