// A kill at any moment of an opening's grant step leaves each booster held or its cards granted,
// never neither and never both: a child process opens held boosters over the real SQLite store
// and is killed with SIGKILL at random moments.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/store/SqliteSettingsStore.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterGenerator.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/BoostersRig.h"
#include "skins/support/KilledChild.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Booster;
using boosters_testing::Row;
using project::Rewards::ERewardType;

constexpr const char* Added = "test.boosters_added";
constexpr const char* StartSoft = "test.start_soft";
constexpr int SoftPerBooster = 10;

// In the child: forever adds one booster (counted in the same commit), then opens it. Never returns.
[[noreturn]] void RunOpenings(const std::filesystem::path& file, int signal) {
    platform::Log::SetQuiet(true);
    platform::SqliteSettingsStore store(file);
    boosters_testing::BoostersRig rig(
        store,
        {Booster("crash", 1, 1, {Row(ERewardType::CURRENCY, "Soft", SoftPerBooster, SoftPerBooster, 0, 1)})});
    rig.Start();
    if (!store.HasKey(StartSoft)) {
        store.SetFloat(
            StartSoft,
            static_cast<float>(rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount()));
        store.Save();
    }
    const BoosterConfig& config = *rig.Get<BoosterConfigurator>().GetBoosterConfig("crash");
    for (;;) {
        rig.Get<BoosterInventoryService>().Add("crash", 1);
        store.SetInt(Added, store.GetInt(Added, 0) + 1);
        store.Save();
        std::vector<std::unique_ptr<BoosterCardInfo>> cards;
        if (!rig.Get<BoosterGenerator>().GrantOpening(config, 1, true, cards)) {
            _exit(4);
        }
        const char done = 'O';
        if (write(signal, &done, 1) != 1) {
            _exit(3);
        }
    }
}

TEST(BoosterGrantCrashTest, KilledAtRandomMomentsEveryBoosterIsHeldOrGrantedNeverNeither) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> pauseMs(1, 30);
    int lastAdded = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int readEnd = -1;
        const pid_t child =
            skins_testing::SpawnChild([&](int writeEnd) { RunOpenings(file, writeEnd); }, readEnd);
        char byte = 0;
        ASSERT_EQ(read(readEnd, &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));

        skins_testing::KillChild(child, readEnd);

        platform::SqliteSettingsStore store(file);
        BoosterInventoryService inventory(store);
        const int added = store.GetInt(Added, 0);
        const double soft = Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", -1.0);
        const int granted = static_cast<int>((soft - store.GetFloat(StartSoft, -1.0f)) / SoftPerBooster);
        EXPECT_GT(added, lastAdded);
        // A kill after the add and before the grant leaves one more booster held each time.
        EXPECT_LE(inventory.GetAmount("crash"), round + 1);
        EXPECT_EQ(granted + inventory.GetAmount("crash"), added);
        lastAdded = added;
    }
}

}  // namespace
}  // namespace brevok::Boosters
