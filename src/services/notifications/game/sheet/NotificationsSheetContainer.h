// The notifications balance sheet: one page "groups", one row per group keyed by the group id,
// with its flags, icons and text pairs:
//   id,has_condition,can_be_in_row,can_be_in_same_day,icons.small,icons.large,
//   elements[0].message.title,elements[0].message.body,elements[1].message.title,...
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"

namespace Dravik::Notifications {

struct GroupsNotificationsSheet {
    struct Message {
        std::string title;
        std::string body;
    };
    struct Elem {
        Message message;
    };
    struct Icons {
        std::string small;
        std::string large;
    };
    struct Row {
        std::string Id;
        bool has_condition = false;
        bool can_be_in_row = false;
        bool can_be_in_same_day = false;
        Icons icons;
        std::vector<Elem> elements;
    };
};

class NotificationsSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit NotificationsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<GroupsNotificationsSheet::Row> groups;
};

}  // namespace Dravik::Notifications
