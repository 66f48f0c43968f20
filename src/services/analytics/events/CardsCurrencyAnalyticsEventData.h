// An armory's card balance.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class CardsCurrencyAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    // Both texts are moved into the record, so it does not depend on the caller's strings.
    CardsCurrencyAnalyticsEventData(std::string armoryId, std::string armoryBalance)
        : _armoryId(std::move(armoryId)), _armoryBalance(std::move(armoryBalance)) {}

    void GetData(AnalyticsParameters& data) const override;

private:
    std::string _armoryId;
    // Held as text, so the caller formats the number before building the record.
    std::string _armoryBalance;
};

}  // namespace Dravik::Analytics
