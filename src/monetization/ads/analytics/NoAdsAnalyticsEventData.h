// The no-ads flag as a common parameter of every event: "no_ads" = true or false.
#pragma once

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::Modules::Ads::Analytics {

class NoAdsAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    explicit NoAdsAnalyticsEventData(bool hasNoAds) : _hasNoAds(hasNoAds) {}
    [[nodiscard]] bool HasNoAds() const { return _hasNoAds; }
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    bool _hasNoAds = false;
};

}  // namespace brevok::Modules::Ads::Analytics
