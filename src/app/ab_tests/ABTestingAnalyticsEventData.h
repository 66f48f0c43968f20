// The records A/B testing reports: an action on a group (event "ab_group" with "ab_group_name" and,
// when not empty, "action") and the saved group block (block "ab_testing_group_data", whose common
// parameter is "ab_group"). Both name the group as test + ":" + group.
#pragma once

#include <string>

namespace Dravik::ABTesting {

struct ABTestingAnalyticsEventData {
    std::string Test;
    std::string Group;
    // "valid", "remove" or "add".
    std::string Action;

    [[nodiscard]] std::string GroupText() const { return Test + ":" + Group; }
};

struct ABTestingGroupAnalyticsEventData {
    std::string _test;
    std::string _group;

    [[nodiscard]] std::string GroupText() const { return _test + ":" + _group; }
};

}  // namespace Dravik::ABTesting
