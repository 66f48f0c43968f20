// Builds tracker configs from condition lines, (field, value text) pairs: the offers sheet's
// lines and the authored offer records' "fields" alike. The config classes are an explicit list,
// each registered under the condition type its GetId reports; when two report one type the first
// registered keeps it.
//
// Errors: a type without a class, std::out_of_range "conditionType: No config type associated
// with this condition."; a field outside the table, std::out_of_range "fieldType"; a value that
// does not parse as its field's kind, or a version text that is not a version,
// std::invalid_argument; an enum name or a value the config refuses, the config's own error.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "offers/core/EOfferConditionType.h"
#include "offers/trackers/EOfferFieldType.h"

namespace brevok::OfferSystem {
class BaseOfferTrackerConfig;
}

namespace brevok::OfferSystem::BalanceSheets {

struct OfferConditionField {
    EOfferFieldType field = EOfferFieldType::NONE;
    std::string_view value;
};

class OffersBalanceTrackerFactory {
public:
    // A config of type with every line's field set in order (a later line for one field wins).
    [[nodiscard]] static std::shared_ptr<BaseOfferTrackerConfig> CreateConfig(
        EOfferConditionType type, std::span<const OfferConditionField> lines);
    // A new default config of the class registered for type.
    [[nodiscard]] static std::shared_ptr<BaseOfferTrackerConfig> CreateTrackerConfigByType(
        EOfferConditionType type);
    // Calls the setter of field with value parsed by the field's kind; NONE sets nothing.
    static void SetupField(BaseOfferTrackerConfig& config, EOfferFieldType field, std::string_view value);

    // An authored condition record {"type": "MAIN_LEVEL", "fields": [{"field": "VALUE", "value": "2"}]};
    // null, with the problem logged with source, when it cannot be built.
    [[nodiscard]] static std::shared_ptr<BaseOfferTrackerConfig> CreateConfigFromRecord(
        const nlohmann::json& record, const std::string& source);

    // Ints: a decimal with optional sign, blanks around allowed. Bools: "true" or "false" in any case.
    [[nodiscard]] static bool TryParseInt(std::string_view text, int& value);
    [[nodiscard]] static bool TryParseBool(std::string_view text, bool& value);
};

}  // namespace brevok::OfferSystem::BalanceSheets
