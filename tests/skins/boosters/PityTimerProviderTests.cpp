// The pity-timer roller: guarantees on time, tie-breaks, saved counters across a restart and a
// corrupt record.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/boosters/PityTimerProvider.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

class PityTimerProviderTest : public ::testing::Test {
protected:
    // A fresh set of services over the same store, as after a restart.
    struct Services {
        // The members are built in their declared order, and each takes the ones above it: the
        // factory needs the storage, and the provider needs all three. The seed makes the weighted
        // draws repeatable.
        explicit Services(platform::ISettingsStore& store, std::uint64_t seed)
            : storage(store),
              factory(storage),
              builder(platform::Random(seed)),
              provider(factory, builder, storage) {}
        PityStatesPrefsStorage storage;
        PityOpenContextFactory factory;
        PityDropListBuilder builder;
        PityTimerProvider provider;
    };

    testing_support::LogCapture _log;
    // The only thing that outlives a Services object, so a counter that survives from one to the
    // next must have been written here.
    platform::InMemorySettingsStore _store;
};

// Each item is an id, a weight and a pity limit. With weight 0 next to 100 and 20, legend cannot
// come out of the weighted draw, so when it drops it was the guarantee at limit 3. The other two
// have no limit.
PityOpenRequest Pool(int rolls) {
    return {"booster_a", rolls, {{"common", 100, 0}, {"rare", 20, 0}, {"legend", 0, 3}}};
}

TEST_F(PityTimerProviderTest, AZeroWeightItemIsGuaranteedEveryThirdOpenAcrossRestarts) {
    std::vector<int> legendOpens;
    for (int open = 1; open <= 9; ++open) {
        // New services and another seed for each open, 101 to 109: the result may depend neither
        // on memory nor on the draw.
        Services services(_store, 100 + open);
        std::vector<std::string> drop = services.provider.Open(Pool(1));
        ASSERT_EQ(drop.size(), 1u);
        if (drop.front() == "legend") {
            legendOpens.push_back(open);
        }
    }

    // The legend counter goes 1, 2, 3; at 3 it meets its limit, takes the single roll and returns
    // to 0. The same three steps then end at opens 6 and 9.
    EXPECT_EQ(legendOpens, (std::vector<int>{3, 6, 9}));
    // Open 9 gave legend, so a counter kept for common or rare would be above 0 here. Items
    // without a limit are stored but not counted. The comparison is on the exact text, so key and
    // entry order matter too.
    EXPECT_EQ(
        _store.GetString("pity_timer.state.booster_a"),
        R"({"_counterEntries":[{"_id":"common","_value":0},{"_id":"rare","_value":0},{"_id":"legend","_value":0}]})");
}

TEST_F(PityTimerProviderTest, DueItemsAreOrderedByLimitOneThenCounterThenListOrder) {
    // The record has no entry for d, which therefore starts from 0.
    _store.SetString(
        "pity_timer.state.p",
        R"({"_counterEntries":[{"_id":"a","_value":5},{"_id":"b","_value":7},{"_id":"c","_value":7}]})");
    Services services(_store, 1);
    // All four are due after the increment: a 6, b 8 and c 8 against limit 2, and d 1 against
    // limit 1. Two rolls leave room for d, by its limit of 1, and then for b, which ties with c
    // and stands earlier in the list.
    PityOpenRequest request{"p", 2, {{"a", 1, 2}, {"b", 1, 2}, {"c", 1, 2}, {"d", 1, 1}}};

    EXPECT_EQ(services.provider.Open(request), (std::vector<std::string>{"d", "b"}));

    PityStateSnapshot saved;
    std::string error;
    ASSERT_TRUE(PityStateSnapshot::TryFromJson(_store.GetString("pity_timer.state.p"), saved, error));
    // Due items that found no roll keep their raised counters, c from 7 to 8 and a from 5 to 6,
    // and so remain due. Only a dropped item such as b goes back to 0.
    EXPECT_EQ(saved.GetCounterById("c")->Value(), 8);
    EXPECT_EQ(saved.GetCounterById("a")->Value(), 6);
    EXPECT_EQ(saved.GetCounterById("b")->Value(), 0);
}

TEST_F(PityTimerProviderTest, NoRollsStillSavesTheIncrementedCounters) {
    Services services(_store, 1);

    // An open with 0 rolls still counts as an open: legend moves from 0 to 1 although nothing
    // could drop.
    EXPECT_TRUE(services.provider.Open(Pool(0)).empty());

    EXPECT_NE(_store.GetString("pity_timer.state.booster_a").find(R"({"_id":"legend","_value":1})"),
              std::string::npos);
}

TEST_F(PityTimerProviderTest, ACorruptRecordStartsFromZeroAndIsOverwritten) {
    _store.SetString("pity_timer.state.booster_a", "{not json");
    Services services(_store, 1);

    EXPECT_EQ(services.provider.Open(Pool(1)).size(), 1u);

    // One error is logged for the unreadable record, and the open goes on. The saved legend
    // counter of 1 shows that counting began at 0.
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "PityStatesPrefsStorage->Load"), 1);
    EXPECT_NE(_store.GetString("pity_timer.state.booster_a").find(R"({"_id":"legend","_value":1})"),
              std::string::npos);
}

TEST_F(PityTimerProviderTest, ASnapshotIsCachedOnlyWhileSomethingHoldsIt) {
    _store.SetString("pity_timer.state.p", R"({"_counterEntries":[{"_id":"a","_value":2}]})");
    PityStatesPrefsStorage storage(_store);
    std::shared_ptr<PityStateSnapshot> loaded = storage.Load("p");
    auto saved = std::make_shared<PityStateSnapshot>();
    // Handed over through Save and never loaded, so that both ways into the cache are covered.
    saved->CounterEntries().push_back(std::make_shared<CounterEntry>("a", 4));
    storage.Save("q", saved);
    // The store is changed behind the storage's back, so the values tell a cached snapshot from a
    // fresh read: 2 against 5 for p, and 4 against 6 for q.
    _store.SetString("pity_timer.state.p", R"({"_counterEntries":[{"_id":"a","_value":5}]})");
    _store.SetString("pity_timer.state.q", R"({"_counterEntries":[{"_id":"a","_value":6}]})");

    // Pointers are compared here: the same object must come back, not an equal copy.
    EXPECT_EQ(storage.Load("p"), loaded);
    EXPECT_EQ(storage.Load("q"), saved);
    // With the last outside references gone, the storage must not keep the snapshots alive, or the
    // loads below would still give 2 and 4.
    loaded.reset();
    saved.reset();
    EXPECT_EQ(storage.Load("p")->GetCounterById("a")->Value(), 5);
    EXPECT_EQ(storage.Load("q")->GetCounterById("a")->Value(), 6);
}

TEST_F(PityTimerProviderTest, AllWeightsZeroDrawsEveryItemAlike) {
    Services services(_store, 7);
    // No limits, so no guarantee interferes. An even draw gives about 1000 of each in 3000 rolls
    // with a standard deviation near 26, so the bounds of 150 either way are wide, and the fixed
    // seed keeps the result the same on every run.
    PityOpenRequest request{"flat", 3000, {{"x", 0, 0}, {"y", 0, 0}, {"z", 0, 0}}};

    std::vector<std::string> drop = services.provider.Open(request);

    for (const char* id : {"x", "y", "z"}) {
        const auto count = std::count(drop.begin(), drop.end(), id);
        EXPECT_GT(count, 850) << id;
        EXPECT_LT(count, 1150) << id;
    }
}

}  // namespace
}  // namespace brevok::Boosters
