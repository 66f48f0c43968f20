// The saved A/B group block ("ab_testing_group_data", fields "_test" and "_group") whose common
// parameter is "ab_group" = test + ":" + group.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/ab_tests/ABTestingAnalyticsEventData.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/saves/ISerializedAnalyticsEventData.h"

namespace Dravik::Analytics {

// Serves two uses: GetData supplies the event parameter, and the JSON conversion stores and
// restores the two names behind it. With _test "shop" and _group "b", the parameter is "shop:b".
class ABTestingGroupEventData final : public BaseAnalyticsEventData, public ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view SavedBlockKey = "ab_testing_group_data";

    // Lets an empty object be made first and then filled from JSON.
    ABTestingGroupEventData() = default;
    explicit ABTestingGroupEventData(const ABTesting::ABTestingGroupAnalyticsEventData& data)
        : _test(data._test), _group(data._group) {}

    void GetData(AnalyticsParameters& data) const override { data.Set("ab_group", _test + ":" + _group); }

    // The macro uses the member names as JSON keys, so renaming a field stops blocks already saved
    // from loading; reading a block that lacks either key throws.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ABTestingGroupEventData, _test, _group)

private:
    std::string _test;
    std::string _group;
};

}  // namespace Dravik::Analytics
