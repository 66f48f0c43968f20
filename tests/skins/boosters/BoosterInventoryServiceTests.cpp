// The held boosters: counts, the saved record in id order, refusals and a corrupt record.
#include <gtest/gtest.h>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

TEST(BoosterInventoryServiceTest, CountsAreSavedInIdOrderAndTheLastTakeRemovesTheId) {
    platform::InMemorySettingsStore store;
    BoosterInventoryService inventory(store);
    std::vector<std::pair<std::string, int>> changes;
    // Subscribers receive the new amount and not the difference, so taking the last 2 of zeta
    // reports 0.
    inventory.AmountChanged.Subscribe(
        [&](const std::string& id, int amount) { changes.emplace_back(id, amount); });

    // zeta is added first on purpose: the saved record must be sorted by id and not follow the
    // order of adding.
    inventory.Add("zeta", 2);
    inventory.Add("alpha", 1);
    EXPECT_EQ(store.GetString("skins_boosters.inventory"),
              R"({"Entries":[{"Id":"alpha","Amount":1},{"Id":"zeta","Amount":2}]})");
    inventory.TakeOne("alpha");
    inventory.Take("zeta", 2);

    EXPECT_FALSE(inventory.HasAny());
    EXPECT_EQ(inventory.TotalAmount(), 0);
    EXPECT_EQ(inventory.GetAmount("never"), 0);
    EXPECT_EQ(changes.back(), (std::pair<std::string, int>{"zeta", 0}));
    EXPECT_THROW(inventory.Add("a", 0), std::out_of_range);
    // Taking more than is held throws and does not stop at zero. Neither refused call may leave an
    // entry for "a".
    EXPECT_THROW(inventory.Take("a", 1), std::logic_error);
    // A second service loads from the same store, which shows that the removals reached the saved
    // record.
    EXPECT_EQ(BoosterInventoryService(store).TotalAmount(), 0);
}

TEST(BoosterInventoryServiceTest, ACorruptRecordIsLoggedAndReset) {
    testing_support::LogCapture log;
    platform::InMemorySettingsStore store;
    // The three records fail at different depths: text that is not JSON, Entries that is not a
    // list, and an entry with a negative amount. Building the service is enough to reset the
    // record.
    for (const char* corrupt : {"[", R"({"Entries": 3})", R"({"Entries":[{"Id":"a","Amount":-2}]})"}) {
        store.SetString("skins_boosters.inventory", corrupt);

        BoosterInventoryService inventory(store);

        EXPECT_FALSE(inventory.HasAny()) << corrupt;
        EXPECT_EQ(store.GetString("skins_boosters.inventory"), R"({"Entries":[]})");
    }
    // The log is not cleared between rounds, so 3 means one error for each corrupt record.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "holds no valid inventory; reset to empty"), 3);
}

}  // namespace
}  // namespace brevok::Boosters
