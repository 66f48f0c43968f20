// "Nothing is lost on a crash": a child process grants over the real SQLite store and is killed
// with SIGKILL; reopening the store finds every grant whole or absent, never in part.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "economy/currencies/CurrencySavesStorage.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/store/SqliteSettingsStore.h"
#include "skins/support/GameEconomyRig.h"
#include "skins/support/KilledChild.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace project::Rewards {
namespace {

// Checks that a grant of five different rewards reaches the SQLite file as one unit, by killing
// the granting process and reading the file from the parent. A child runs RunGrants and writes a
// byte after each grant; the parent waits for the first byte, kills the child and only then opens
// the store. The saved values must agree with each other: n grants leave 100 + 10n Soft, 10 + n
// Hard and n of each other reward.
const std::vector<RewardEntityData> Grant = {{ERewardType::CURRENCY, "Soft", 10, nullptr},
                                             {ERewardType::CURRENCY, "Hard", 1, nullptr},
                                             {ERewardType::SKINS_BOOSTER, "blue_booster", 1, nullptr},
                                             {ERewardType::CONSUMABLE, "EXTRA_BASE", 1, nullptr},
                                             {ERewardType::SKIN_FRAGMENTS, "knight", 1, nullptr}};

// In the child: grants `count` times (0: for ever), writing one byte to `signal` after each
// grant returns. Never returns.
[[noreturn]] void RunGrants(const std::filesystem::path& file, int signal, int count) {
    platform::Log::SetQuiet(true);
    platform::SqliteSettingsStore store(file);
    skins_testing::GameEconomyRig rig(store);
    rig.Start();
    auto& collector = rig.Get<RewardsCollector>();
    for (int i = 0; count == 0 || i < count; ++i) {
        collector.CollectRewards(Grant, "test", "crash", 0, "");
        const char done = 'G';
        // The byte follows the return of CollectRewards, so a parent that has read it knows one
        // grant is complete. _exit ends the child without running destructors, which could
        // otherwise touch the store.
        if (write(signal, &done, 1) != 1) {
            _exit(3);
        }
    }
    // Returning would destroy the rig and the store, and a save made there could hide a grant that
    // had not committed itself. The loop is needed because pause returns after a handled signal.
    for (;;) {
        pause();
    }
}

struct Saved {
    double soft;
    double hard;
    std::string boosters;
    int bonus;
    int fragments;
    int savings;
};

Saved Read(const std::filesystem::path& file) {
    platform::SqliteSettingsStore store(file);
    // A default of -1 tells a currency that was never saved from one saved as zero.
    return {Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", -1.0),
            Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Hard", -1.0),
            store.GetString("skins_boosters.inventory"),
            store.GetInt("bonus.EXTRA_BASE", 0),
            store.GetInt("skin_fragments_knight", 0),
            store.GetInt("skin_savings_fragments_knight", 0)};
}

// Compared as exact text, so it must match the stored JSON to the character: two boosters end in
// "Amount":2}]}.
std::string Boosters(int count) {
    return count == 0 ? "" : R"({"Entries":[{"Id":"blue_booster","Amount":)" + std::to_string(count) + "}]}";
}

pid_t Spawn(const std::filesystem::path& file, int count, int& readEnd) {
    return skins_testing::SpawnChild([&](int writeEnd) { RunGrants(file, writeEnd, count); }, readEnd);
}

void Kill(pid_t child, int readEnd) {
    skins_testing::KillChild(child, readEnd);
}

TEST(GrantCrashTest, AGrantThatReturnedIsInTheStoreAfterSigkill) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    int readEnd = -1;
    const pid_t child = Spawn(file, 1, readEnd);
    char byte = 0;
    ASSERT_EQ(read(readEnd, &byte, 1), 1);

    Kill(child, readEnd);

    const Saved saved = Read(file);
    // The rig starts with 100 Soft and 10 Hard, so one grant makes 110 and 11.
    EXPECT_FLOAT_EQ(saved.soft, 110.0f);
    EXPECT_FLOAT_EQ(saved.hard, 11.0f);
    EXPECT_EQ(saved.boosters, Boosters(1));
    EXPECT_EQ(saved.bonus, 1);
    EXPECT_EQ(saved.fragments, 1);
}

TEST(GrantCrashTest, KilledAtRandomMomentsEveryGrantIsWholeOrAbsent) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    // The fixed seed repeats the same pauses in each run, though where a kill lands still depends
    // on timing.
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> pauseMs(1, 40);
    int lastCount = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int readEnd = -1;
        // The rounds share one file, so each child continues from what the last kill left and the
        // counts add up.
        const pid_t child = Spawn(file, 0, readEnd);
        // Wait for the first grant of the run so the kill lands among grants, not in start-up.
        char byte = 0;
        ASSERT_EQ(read(readEnd, &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));

        Kill(child, readEnd);

        const Saved saved = Read(file);
        // One grant adds exactly one bonus unit, so this number stands for the grants saved; at 7,
        // Soft must be 170 and Hard 17.
        const int count = saved.bonus;
        // Strictly greater, because the byte read above proves at least one new grant in this
        // round.
        EXPECT_GT(count, lastCount);
        EXPECT_FLOAT_EQ(saved.soft, 100.0f + 10.0f * count);
        EXPECT_FLOAT_EQ(saved.hard, 10.0f + count);
        EXPECT_EQ(saved.boosters, Boosters(count));
        EXPECT_EQ(saved.fragments, count);
        EXPECT_EQ(saved.savings, count);
        lastCount = count;
    }
}

}  // namespace
}  // namespace project::Rewards
