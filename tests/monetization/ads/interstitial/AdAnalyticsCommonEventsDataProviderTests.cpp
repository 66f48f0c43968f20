// The no-ads flag on every analytics event.
#include <gtest/gtest.h>

#include "InterstitialTestRig.h"
#include "services/analytics/core/AnalyticsParameters.h"
#include "services/analytics/core/AnalyticsValue.h"

namespace ads_interstitial_tests {
namespace {

// Gathers the records of the common events data and merges them into one parameter set, as text.
// "missing" keeps an absent flag apart from one that is False.
std::string NoAdsOf(Dravik::Analytics::CommonEventsDataController& common) {
    Dravik::Analytics::AnalyticsEventsList records;
    common.GetCommonEventsData(records);
    Dravik::Analytics::AnalyticsParameters parameters;
    for (const auto* record : records) {
        record->GetData(parameters);
    }
    const auto* value = parameters.Find("no_ads");
    return value != nullptr ? Dravik::Analytics::ToText(*value) : "missing";
}

// The same controller is asked before and after the switch, so the flag must be read at each
// collection and not kept from the first.
TEST(AdAnalyticsCommonEventsDataProviderTest, EveryEventCarriesTheCurrentNoAdsFlag) {
    InterstitialTestRig rig;
    auto& common = rig.Get<Dravik::Analytics::CommonEventsDataController>();
    EXPECT_EQ(NoAdsOf(common), "False");
    rig.Facade().SwitchOffAdvertisement();
    EXPECT_EQ(NoAdsOf(common), "True");
}

}  // namespace
}  // namespace ads_interstitial_tests
