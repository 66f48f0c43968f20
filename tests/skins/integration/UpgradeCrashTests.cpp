// "Nothing is lost on a crash", for skin upgrades: a child process upgrades over the real SQLite
// store and is killed with SIGKILL; reopening the store finds every upgrade whole (its fragments,
// its Soft and its level) or absent, and an upgrade that was announced is always whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/store/SqliteSettingsStore.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/support/InventoryRig.h"
#include "skins/support/KilledChild.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brevok::Inventory {
namespace {

// From level 3 on the scout's every level costs 20 fragments and 300 Soft.
constexpr int StartLevel = 3;
constexpr int StartFragments = 1000000;
constexpr double StartSoft = 100000000.0;

enum class Mode { UntilAnnounced, ForEver };

// In the child: upgrades the scout, writing one byte to `signal` from inside UpgradeStarted (the
// first thing anyone hears of an upgrade). UntilAnnounced stops there; ForEver goes on. Never returns.
[[noreturn]] void RunUpgrades(const std::filesystem::path& file, int signal, Mode mode) {
    platform::Log::SetQuiet(true);
    platform::SqliteSettingsStore store(file);
    const bool firstRun = !store.HasKey("skin_upgrade_level_scout");
    if (firstRun) {
        store.SetInt("skin_upgrade_level_scout", StartLevel);
    }
    skins_testing::InventoryRig rig(store);
    rig.Start();
    Skins::BrevokSkin& scout = rig.Skin("scout");
    if (firstRun) {
        (void)rig.Get<Skins::FragmentsController>().TryEarnFor(scout, StartFragments, "test", 0, "");
        rig.SetAmount("Soft", StartSoft);
        store.Save();
    }
    auto& upgrades = rig.Get<InventoryItemUpgradeController>();
    upgrades.UpgradeStarted.Subscribe([&](const Skins::BrevokSkin&, app::ECostType) {
        const char done = 'U';
        if (write(signal, &done, 1) != 1) {
            _exit(3);
        }
        if (mode == Mode::UntilAnnounced) {
            for (;;) {
                pause();
            }
        }
    });
    for (;;) {
        (void)upgrades.TryUpgradeItemWithSpend(rig.Get<SkinDataProvider>().CreateDataFor(scout));
    }
}

struct Saved {
    int level;
    int fragments;
    double soft;
};

Saved Read(const std::filesystem::path& file) {
    platform::SqliteSettingsStore store(file);
    return {store.GetInt("skin_upgrade_level_scout", -1), store.GetInt("skin_fragments_scout", -1),
            Quenby::Currencies::CurrencySavesStorage::ReadSaved(store, "Currency_Soft", -1.0)};
}

pid_t Spawn(const std::filesystem::path& file, Mode mode, int& readEnd) {
    return skins_testing::SpawnChild([&](int writeEnd) { RunUpgrades(file, writeEnd, mode); }, readEnd);
}

void Kill(pid_t child, int readEnd) {
    skins_testing::KillChild(child, readEnd);
}

TEST(UpgradeCrashTest, AnUpgradeKilledAsItIsAnnouncedIsWholeAfterSigkill) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    int readEnd = -1;
    const pid_t child = Spawn(file, Mode::UntilAnnounced, readEnd);
    char byte = 0;
    ASSERT_EQ(read(readEnd, &byte, 1), 1);

    Kill(child, readEnd);

    const Saved saved = Read(file);
    EXPECT_EQ(saved.level, StartLevel + 1);
    EXPECT_EQ(saved.fragments, StartFragments - 20);
    EXPECT_DOUBLE_EQ(saved.soft, StartSoft - 300.0);
}

TEST(UpgradeCrashTest, KilledAtRandomMomentsNoSaveEverSplitsAnUpgrade) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> pauseMs(1, 40);
    int lastUpgrades = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int readEnd = -1;
        const pid_t child = Spawn(file, Mode::ForEver, readEnd);
        // Wait for the run's first upgrade so the kill lands among upgrades, not in start-up.
        char byte = 0;
        ASSERT_EQ(read(readEnd, &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));

        Kill(child, readEnd);

        const Saved saved = Read(file);
        const int upgrades = saved.level - StartLevel;
        EXPECT_GT(upgrades, lastUpgrades);
        EXPECT_EQ(saved.fragments, StartFragments - 20 * upgrades);
        EXPECT_DOUBLE_EQ(saved.soft, StartSoft - 300.0 * upgrades);
        lastUpgrades = upgrades;
    }
}

}  // namespace
}  // namespace brevok::Inventory
