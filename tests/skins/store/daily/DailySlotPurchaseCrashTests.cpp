// A daily slot sold over the real SQLite store by a child process killed with SIGKILL right after
// the sale: the reopened store holds the spend, the purchase mark and the fragments together, or
// none of them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "economy/currencies/CurrencySavesStorage.h"
#include "economy/store/daily/DailySlotPurchaseService.h"
#include "economy/store/daily/DailySlotsStoreGroupRewardsController.h"
#include "platform/store/SqliteSettingsStore.h"
#include "skins/store/daily/DailySlotsRig.h"
#include "skins/support/KilledChild.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brevok::Store {
namespace {

// Forks the sale into a child process that talks to the test over a pipe: first the drawn skin's
// name and a newline, then 'S' once the purchase has returned. The parent kills the child, reopens
// the database file and compares balance, mark and fragments. One test waits for the 'S', the
// other kills after a random pause. The price equals the starting balance of 10, so a completed
// sale leaves exactly 0.
const std::string Slots = R"([
  {"item_id": "daily_slot_1", "cost_type": "HARD", "price": 10, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "COMMON", "weight": 1, "amount": 10}]}])";

// In the child: draws the slot, reports its skin, sells it when told and reports
// 'S', then waits to be killed.
[[noreturn]] void RunSale(const std::filesystem::path& file, int signal, bool sell) {
    platform::Log::SetQuiet(true);
    platform::SqliteSettingsStore store(file);
    daily_slots_testing::DailySlotsRig rig(store, daily_slots_testing::DailySlotsJson(Slots));
    rig.Start();
    auto& controller = rig.Get<DailySlotsStoreGroupRewardsController>();
    const auto reward = controller.GetRollForItem("daily_slot_1", false);
    // The draw is saved before its skin is reported, so the sale that follows is the only change
    // the kill can interrupt.
    store.Save();
    const std::string skin = reward.RewardId + "\n";
    if (write(signal, skin.data(), skin.size()) != static_cast<ssize_t>(skin.size())) {
        // _exit ends the child at once, without running destructors or the exit handlers of the
        // test process it came from.
        _exit(3);
    }
    if (sell) {
        rig.Get<DailySlotPurchaseService>().Purchase(controller.FindSlotConfig("daily_slot_1"), reward, "store");
        const char done = 'S';
        if (write(signal, &done, 1) != 1) {
            _exit(3);
        }
    }
    // pause returns when a handled signal arrives, hence the loop. RunSale never returns, so no
    // destructor of the rig or the store can write anything after the sale.
    for (;;) {
        pause();
    }
}

struct Saved {
    double hard;
    int purchased;
    int fragments;
};

Saved Read(const std::filesystem::path& file, const std::string& skin) {
    platform::SqliteSettingsStore store(file);
    // The defaults describe a store without a sale: a balance never saved reads as 10, the mark
    // and the fragments as 0.
    return {Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Hard", 10.0),
            store.GetInt("store.daily_slots.daily_slot_1.purchased", 0),
            store.GetInt("skin_fragments_" + skin, 0)};
}

std::string ReadSkin(int readEnd) {
    std::string skin;
    char byte = 0;
    // Reading byte by byte stops right after the newline and leaves the 'S' in the pipe for the
    // caller. End of file or an error also ends the loop, with whatever was read so far.
    while (read(readEnd, &byte, 1) == 1 && byte != '\n') {
        skin.push_back(byte);
    }
    return skin;
}

TEST(DailySlotPurchaseCrashTest, ASaleKilledRightAfterItReturnedIsWholeInTheStore) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    int readEnd = -1;
    const pid_t child = skins_testing::SpawnChild([&](int writeEnd) { RunSale(file, writeEnd, true); }, readEnd);
    const std::string skin = ReadSkin(readEnd);
    char byte = 0;
    // Blocks until the child reports 'S', so the kill comes after Purchase has returned.
    ASSERT_EQ(read(readEnd, &byte, 1), 1);

    skins_testing::KillChild(child, readEnd);

    const Saved saved = Read(file, skin);
    EXPECT_DOUBLE_EQ(saved.hard, 0.0);
    EXPECT_EQ(saved.purchased, 1);
    EXPECT_EQ(saved.fragments, 10);
}

TEST(DailySlotPurchaseCrashTest, ASaleKilledAtAnyMomentLeavesAllOfItOrNone) {
    testing_support::LogCapture log;
    // The fixed seed repeats the same pauses in each run of a build, though the moment the kill
    // hits still depends on scheduling.
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> pauseUs(0, 3000);
    int whole = 0;
    int none = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        testing_support::TempFolder folder;
        const std::filesystem::path file = folder.Path() / "settings.db";
        int readEnd = -1;
        const pid_t child =
            skins_testing::SpawnChild([&](int writeEnd) { RunSale(file, writeEnd, true); }, readEnd);
        const std::string skin = ReadSkin(readEnd);
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));

        skins_testing::KillChild(child, readEnd);

        const Saved saved = Read(file, skin);
        // The mark decides which state is expected, and the other two values must agree: 0, 1, 10
        // or 10, 0, 0. A spent balance without the mark fails.
        const bool sold = saved.purchased == 1;
        EXPECT_DOUBLE_EQ(saved.hard, sold ? 0.0 : 10.0);
        EXPECT_EQ(saved.fragments, sold ? 10 : 0);
        (sold ? whole : none) += 1;
    }
    // How the rounds split depends on timing, so only their sum is checked.
    EXPECT_EQ(whole + none, 8);
}

}  // namespace
}  // namespace brevok::Store
