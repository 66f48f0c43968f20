/*
 * Checks that a warmed-up tracking path stays off the heap: 20 events go through first, one
 * deliberate allocation proves that the counter works, and then 200 more events must allocate
 * nothing. The written file is read afterwards to show that the events really carried their
 * parameters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "services/support/AnalyticsHotPath.h"
#include "support/AllocationCounter.h"
#include "support/TempFolder.h"

namespace Dravik::Analytics {
namespace {

TEST(AnalyticsAllocationTest, WarmedUpEventWithEightProvidersAndFourBackEndsDoesNotAllocate) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    testing_support::TempFolder folder;
    services_testing::AnalyticsHotPath path(folder.Path());
    for (int i = 0; i < 20; ++i) {
        path.TrackOne();
    }

    testing_support::AllocationCounter counter;
    counter.Start();
    delete new std::string(100, 'x');
    ASSERT_GE(counter.Stop(), 1u) << "the counter must see allocations";

    counter.Start();
    for (int i = 0; i < 200; ++i) {
        path.TrackOne();
    }
    // Stopped before the checks, so whatever gtest or the file reading allocates stays out of the
    // count.
    std::size_t allocations = counter.Stop();

    EXPECT_EQ(allocations, 0u);
    // 20 warm-up events plus 200 measured ones.
    EXPECT_EQ(path.CloudSdk().AcceptedCount(), 220u);
    EXPECT_EQ(path.AttributionSdk().AcceptedCount(), 220u);
    // Every line carries the event's and the eight providers' parameters.
    std::ifstream file(path.CloudSdk().FilePath());
    std::string first;
    std::getline(file, first);
    auto line = nlohmann::json::parse(first);
    // Seven parameters from the event and two from each of the eight providers.
    EXPECT_EQ(line["params"].size(), 7u + 16u);
    EXPECT_EQ(line["params"]["common_count_7"], 42);
}

}  // namespace
}  // namespace Dravik::Analytics
