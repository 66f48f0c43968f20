// The offers balance sheet, one page "offers_configs" with one row per offer ("id" the offer id):
// is_enabled, product_id, style_id, priority, placement, confirm_on_close, time.duration,
// time.repeat_type, time.cooldown, and condition lines elements[i].condition.id / .type / .field /
// .value. Types and fields are member names; a name that is no member refuses the page. The
// repeat type and the values are checked by the processor.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "offers/core/EOfferConditionType.h"
#include "offers/trackers/EOfferFieldType.h"

namespace brevok::OfferSystem::BalanceSheets {

class OffersSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct OfferCondition {
        int id = 0;
        EOfferConditionType type = EOfferConditionType::NONE;
        EOfferFieldType field = EOfferFieldType::NONE;
        std::string value;
    };
    struct OfferSheetCondition {
        OfferCondition condition;
    };
    struct OfferSheetTime {
        int duration = 0;
        std::string repeat_type = "NONE";
        int cooldown = 0;
    };
    struct OfferSheetRow {
        std::string Id;
        bool is_enabled = false;
        std::string product_id;
        std::string style_id;
        int priority = 0;
        std::string placement;
        bool confirm_on_close = false;
        OfferSheetTime time;
        std::vector<OfferSheetCondition> elements;
    };

    static constexpr const char* PageId = "offers_configs";

    explicit OffersSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<OfferSheetRow> offers_configs;
};

}  // namespace brevok::OfferSystem::BalanceSheets
