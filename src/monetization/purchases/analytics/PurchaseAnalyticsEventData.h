// The purchase's own parameters of "payment_succeed": "is_first" and "inapp_source" (the store that
// delivered it). The placement travels in the revenue record.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Quenby::Purchases::Analytics {

class PurchaseAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    PurchaseAnalyticsEventData(bool isFirstPurchase, std::string placement, std::string source)
        : _isFirstPurchase(isFirstPurchase), _placement(std::move(placement)), _source(std::move(source)) {}

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    bool _isFirstPurchase = false;
    std::string _placement;
    std::string _source;
};

// The common parameter "payer".
class PayerAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    explicit PayerAnalyticsEventData(bool isPayer) : IsPayer(isPayer) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

    bool IsPayer = false;
};

}  // namespace Quenby::Purchases::Analytics
