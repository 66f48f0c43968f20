/*
 * Reports star movements as one event in which the sign carries the direction. TrackEarn and
 * TrackSpend both go through Track, which wraps the id and the amount in a short-lived event
 * object and passes its address to the analytics service.
 */
#include "albums/core/analytics/AlbumStarsCurrencyAnalytics.h"

#include <string>

#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::App::Albums {
namespace {

class CurrencyEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    CurrencyEventData(std::string_view itemId, int value) : item_id(itemId), value(value) {}

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override {
        data.Set("item_id", item_id);
        data.Set("value", value);
    }

private:
    std::string item_id;
    int value;
};

}  // namespace

void AlbumStarsCurrencyAnalytics::Track(std::string_view itemId, int value) {
    const CurrencyEventData data(itemId, value);
    _analytic.TrackEvent(
        AnalyticsKeys::stars_currency,
        Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD, &data, true);
}

void AlbumStarsCurrencyAnalytics::TrackEarn(std::string_view itemId, int value) {
    Track(itemId, value);
}

void AlbumStarsCurrencyAnalytics::TrackSpend(std::string_view itemId, int value) {
    // The caller passes a positive amount and the minus is added here, so spending 30 is sent as
    // -30. An amount negated beforehand would be counted as an earn.
    Track(itemId, -value);
}

}  // namespace brevok::App::Albums
