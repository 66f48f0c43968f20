// One condition of an offer as configured: its kind, the setters the offers sheet fills it
// through and its identity. Targets derive from BaseOfferTargetConfig, triggers from
// BaseOfferTriggerConfig. Plain records, shared by the offer's config and its trackers.
#pragma once

#include <string>

#include "offers/core/EOfferConditionType.h"

namespace brevok::OfferSystem {

class BaseOfferTrackerConfig {
public:
    virtual ~BaseOfferTrackerConfig() = default;

    // The condition type this config serves.
    [[nodiscard]] virtual EOfferConditionType GetId() const = 0;
    // The condition type's member name in lower case: the tracker id of saved keys.
    [[nodiscard]] std::string GetStringId() const;

    // Sheet setters; the base ignores every one, a config overrides those that apply to it.
    virtual void SetAmount(int) {}
    virtual void SetCount(int) {}
    virtual void SetVersion(const std::string&) {}
    virtual void SetStatus(bool) {}
    virtual void SetId(const std::string&) {}
    // Parse a member name of the config's enumeration (exact case); throw std::invalid_argument otherwise.
    virtual void SetEnumAction(const std::string&) {}
    virtual void SetEnumType(const std::string&) {}
    virtual void SetValue(int) {}

    // True when other is of the same class and every field is equal.
    [[nodiscard]] virtual bool Equals(const BaseOfferTrackerConfig& other) const = 0;
};

class BaseOfferTargetConfig : public BaseOfferTrackerConfig {};
class BaseOfferTriggerConfig : public BaseOfferTrackerConfig {};

// The lower-case member name of type ("currency_amount"); "none" for values outside the enumeration.
[[nodiscard]] std::string OfferConditionTypeStringId(EOfferConditionType type);

}  // namespace brevok::OfferSystem
