#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "support/AllocationCounter.h"

namespace platform {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrder) {
    Event<int> event;
    std::vector<int> calls;
    event.Subscribe([&](int v) { calls.push_back(v * 1); });
    event.Subscribe([&](int v) { calls.push_back(v * 10); });
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
}

TEST(EventTest, ChangesDuringInvokeApplyToLaterCalls) {
    Event<> event;
    std::vector<int> calls;
    SubscriptionId second = 0;
    SubscriptionId first = event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back(3); });
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Invoke();
    event.Unsubscribe(first);
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(EventTest, HandlerKeepsItsStateWhileItUnsubscribesItselfAndTheListGrows) {
    Event<> event;
    std::vector<std::string> seen;
    SubscriptionId self = 0;
    // A capture too large for the function's own buffer lives on the heap: freeing or
    // moving it mid-call would show under the address sanitizer.
    const std::string label(64, 'x');
    self = event.Subscribe([&event, &seen, &self, label] {
        event.Unsubscribe(self);
        for (int i = 0; i < 32; ++i) {
            event.Subscribe([] {});
        }
        seen.push_back(label);
    });

    event.Invoke();
    event.Invoke();

    EXPECT_EQ(seen, (std::vector<std::string>{label}));
}

// A pooled object's listener comes and goes every life: once the event has held as many handlers
// at once, a new one reuses a former one's box, and what a removed handler captured goes at once.
TEST(EventTest, AHandlerThatComesAndGoesAllocatesNothingAndDropsWhatItCapturedAtOnce) {
    Event<int> event;
    int sum = 0;
    auto captured = std::make_shared<int>(5);
    const std::weak_ptr<int> watch = captured;
    SubscriptionId first = event.Subscribe([&sum, captured](int v) { sum += v * *captured; });
    captured.reset();
    event.Invoke(1);
    event.Unsubscribe(first);
    EXPECT_TRUE(watch.expired());
    event.Subscribe([&sum](int v) { sum += v; });
    event.Unsubscribe(event.Subscribe([&sum](int v) { sum -= v; }));

    if (testing_support::AllocationCounter::Supported()) {
        testing_support::AllocationCounter counter;
        counter.Start();
        for (int life = 0; life < 100; ++life) {
            const SubscriptionId id = event.Subscribe([&sum](int v) { sum -= v; });
            event.Invoke(1);
            event.Unsubscribe(id);
        }
        EXPECT_EQ(counter.Stop(), 0u);
    }
    event.Invoke(2);
    EXPECT_EQ(sum, 5 + 2);
}

// A pooled object reserves its events once: its first life allocates nothing either, and the
// handlers still run in order.
TEST(EventTest, AReservedEventTakesItsFirstHandlersWithoutAllocating) {
    Event<int> event;
    event.Reserve(3);
    std::vector<int> seen;
    seen.reserve(16);
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocations are counted only under a sanitizer";
    }
    testing_support::AllocationCounter counter;
    counter.Start();
    for (int life = 0; life < 2; ++life) {
        const SubscriptionId a = event.Subscribe([&seen](int v) { seen.push_back(v); });
        const SubscriptionId b = event.Subscribe([&seen](int v) { seen.push_back(v * 10); });
        const SubscriptionId c = event.Subscribe([&seen](int v) { seen.push_back(v * 100); });
        event.Invoke(life + 1);
        event.Unsubscribe(b);
        event.Unsubscribe(a);
        event.Unsubscribe(c);
    }
    EXPECT_EQ(counter.Stop(), 0u);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100, 2, 20, 200}));
}

TEST(EventTest, ThrowingHandlerDoesNotStopOthers) {
    Log::SetQuiet(true);
    Event<> event;
    int calls = 0;
    event.Subscribe([] { throw std::runtime_error("Test->Handler: boom"); });
    event.Subscribe([&] { ++calls; });
    event.Invoke();
    Log::SetQuiet(false);
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, SubscriptionBagUndoesAll) {
    Event<> a;
    Event<int> b;
    {
        SubscriptionBag bag;
        bag.Add(a, [] {});
        bag.Add(b, [](int) {});
        EXPECT_TRUE(a.HasSubscribers());
        EXPECT_TRUE(b.HasSubscribers());
    }
    EXPECT_FALSE(a.HasSubscribers());
    EXPECT_FALSE(b.HasSubscribers());
}

TEST(EventTest, SubscriptionBagLeavesTheEventOfAnOwnerGoneFirstAlone) {
    // Under ASan an undo that touched the freed event would fail here.
    Event<> kept;
    auto keptLife = std::make_shared<int>(0);
    auto gone = std::make_unique<Event<>>();
    auto goneLife = std::make_shared<int>(0);
    SubscriptionBag bag;
    bag.Add(keptLife, kept, [] {});
    bag.Add(goneLife, *gone, [] {});
    gone.reset();
    goneLife.reset();

    bag.Clear();

    EXPECT_FALSE(kept.HasSubscribers());
}

}  // namespace
}  // namespace platform
