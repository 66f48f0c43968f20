// Adds the no-ads flag ("no_ads") to every analytics event, as it is at the moment of the event.
#pragma once

#include <optional>

#include "monetization/ads/analytics/NoAdsAnalyticsEventData.h"
#include "monetization/ads/core/AdsController.h"
#include "platform/di/Inject.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"

namespace brevok::Modules::Ads::Analytics {

// Keeps one cached record and rebuilds it just when the flag differs from the cached one, so a run
// of events with the same flag shares a record.
class AdAnalyticsCommonEventsDataProvider final : public Dravik::Analytics::BaseCommonEventsDataProvider {
public:
    using Inject =
        platform::di::Inject<Dravik::Analytics::CommonEventsDataController&, Dravik::Ads::AdsController&>;
    AdAnalyticsCommonEventsDataProvider(Dravik::Analytics::CommonEventsDataController& controller,
                                        Dravik::Ads::AdsController& advertisement)
        : BaseCommonEventsDataProvider(controller), _advertisement(advertisement) {}

protected:
    bool TryAddEventsDataInternal(Dravik::Analytics::AnalyticsEventsList& eventsData) override {
        const bool hasNoAds = _advertisement.IsAdsBought();
        // The optional starts empty, so the first event always builds the record, even when the
        // flag is false.
        if (!_cachedEventData || _cachedEventData->HasNoAds() != hasNoAds) {
            _cachedEventData.emplace(hasNoAds);
        }
        // The list receives a pointer, so the record must outlive this call; that is why it is a
        // member and not a local.
        eventsData.push_back(&*_cachedEventData);
        return true;
    }

private:
    Dravik::Ads::AdsController& _advertisement;
    std::optional<NoAdsAnalyticsEventData> _cachedEventData;
};

}  // namespace brevok::Modules::Ads::Analytics
