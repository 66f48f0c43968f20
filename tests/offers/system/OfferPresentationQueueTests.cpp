// The presentation queue: per placement, lower priority first, then by id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OfferSystemTestRig.h"
#include "offers/system/OfferPresentationQueue.h"
#include "platform/store/InMemorySettingsStore.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;

// Varies the id, priority and placement, the three values the queue's order depends on; the rest
// is the same for every offer.
OfferConfig Queued(const std::string& id, int priority, const std::string& placement) {
    OfferConfig config;
    config.Setup(true, id, "iap", "", placement, priority, false, {}, {}, OfferLifecycleConfig{});
    return config;
}

TEST(OfferPresentationQueueTest, OffersComeOutByPriorityThenIdPerPlacement) {
    platform::InMemorySettingsStore store;
    const std::vector<OfferConfig> configs = {Queued("b", 5, "menu"), Queued("c", 1, "menu"),
                                              Queued("a", 5, "menu"), Queued("z", 0, "elsewhere")};
    // The queue is given references, so each definition is allocated on its own and keeps its
    // address while the vector grows.
    std::vector<std::unique_ptr<OfferDefinition>> definitions;
    OfferPresentationQueue queue;
    for (const OfferConfig& config : configs) {
        definitions.push_back(std::make_unique<OfferDefinition>(config, store));
        queue.Enqueue(*definitions.back());
    }
    // Index 3 is "z", the one offer placed in "elsewhere", so that placement is left without
    // offers.
    queue.Remove(*definitions[3]);

    std::vector<std::string> order;
    OfferDefinition* next = nullptr;
    while (queue.TryPeek("menu", next)) {
        order.push_back(next->Id());
    }
    // "c" leads with priority 1. "a" and "b" tie at 5, so the id decides, although "b" was
    // enqueued first.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_FALSE(queue.HasOffers("elsewhere"));
    EXPECT_EQ(queue.Count(), 2);
}

}  // namespace
}  // namespace offers_tests
