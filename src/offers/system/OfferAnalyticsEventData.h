// The "offer" event's records: the full record of an offer's show, click or purchase, and the
// short action record other features send for offer-like screens.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::OfferSystem {

class OfferAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

    std::string OfferId;
    int Priority = 0;
    float Price = 0.0f;
    std::string Currency;
    std::string OfferType;
    bool IsRestart = false;
    int OfferNum = 0;
    int TimeLeft = 0;
    std::string Action;
    std::string Reason;
    std::string Placement;
};

class OfferActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

    std::string OfferId;
    std::string OfferType;
    std::string Placement;
    std::string Action;
};

}  // namespace brevok::OfferSystem
