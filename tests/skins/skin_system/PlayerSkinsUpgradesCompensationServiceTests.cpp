// The once-per-install lift of the player's card skins to the bots' levels: it runs only against a
// loaded bots' config, and a device marked by a run against bots' levels of 0 runs it once more.
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Skins {
namespace {

using Service = PlayerSkinsUpgradesCompensationService;

// A restart is played by building a new rig over the same store: levels and marks live in the
// store, everything else starts anew.
class PlayerSkinsUpgradesCompensationServiceTest : public ::testing::Test {
protected:
    // A start of the game with the bots at this level (factor 0.75) and the config ready or not.
    std::unique_ptr<skins_testing::GameEconomyRig> Start(int botLevel, bool ready = true) {
        return Start(_store, botLevel, ready);
    }
    // Takes the store as a parameter so that a test looping over cases can give each one an empty
    // device.
    static std::unique_ptr<skins_testing::GameEconomyRig> Start(platform::ISettingsStore& store, int botLevel,
                                                                bool ready) {
        auto rig = std::make_unique<skins_testing::GameEconomyRig>(store);
        // The bots' values must be in place before Start(), because the compensation already runs
        // during it.
        rig->bots.level = botLevel;
        rig->bots.modifier = 0.75f;
        rig->bots.ready = ready;
        rig->Start();
        return rig;
    }
    [[nodiscard]] static int Level(skins_testing::GameEconomyRig& rig, const char* id) {
        return rig.Get<PlayerSkinsUpgradesDataProvider>().GetLevel(id);
    }
    // A key that was never written reads as 0, so it counts as not marked.
    [[nodiscard]] bool Marked(std::string_view key) const { return _store.GetInt(key, 0) == 1; }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
};

TEST_F(PlayerSkinsUpgradesCompensationServiceTest, AFreshOrStandInMarkedDeviceIsLiftedOnceAndNeverAgain) {
    struct Case {
        const char* name;
        bool markedByStandIn;
    };
    const Case cases[] = {{"fresh install", false}, {"marked after a run against levels of 0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::InMemorySettingsStore store;
        // Only the older mark is set. BotsConfigMarkKey stays unset, and that is what allows the
        // run to happen once more.
        if (c.markedByStandIn) {
            store.SetInt(Service::MarkKey, 1);
        }
        // Above the 3 that the bots' level gives, to show that the lift never lowers a skin.
        store.SetInt("skin_upgrade_level_chief", 7);

        auto rig = Start(store, 4, true);

        // floor(0.75 * 4) = 3 for every unlocked card skin below it; chief is above already.
        EXPECT_EQ(Level(*rig, "scout"), 3);
        EXPECT_EQ(Level(*rig, "hut"), 3);
        EXPECT_EQ(Level(*rig, "chief"), 7);
        EXPECT_EQ(Level(*rig, "knight"), 1) << "locked at level 1";
        EXPECT_EQ(store.GetInt(Service::MarkKey, 0), 1);
        EXPECT_EQ(store.GetInt(Service::BotsConfigMarkKey, 0), 1);
        EXPECT_EQ(store.GetInt("skin_upgrade_level_scout", 0), 3) << "written through to the store";

        // The old rig goes before the new one starts on the same store. Bots at level 40 would
        // lift to floor(0.75 * 40) = 30, so a level still at 3 shows that the mark stopped the
        // run.
        rig.reset();
        rig = Start(store, 40, true);

        EXPECT_EQ(Level(*rig, "scout"), 3) << "a later start does not run it again";
    }
}

TEST_F(PlayerSkinsUpgradesCompensationServiceTest,
       ABotsConfigNotReadyLiftsAndMarksNothingUntilItBecomesReady) {
    // Neither mark may be written here: a mark without a lift would use up the device's only run.
    auto rig = Start(4, false);

    EXPECT_EQ(Level(*rig, "scout"), 1);
    EXPECT_FALSE(Marked(Service::MarkKey));
    EXPECT_FALSE(Marked(Service::BotsConfigMarkKey));
    EXPECT_FALSE(rig->Get<Service>().IsDone());
    EXPECT_EQ(_log.Count(platform::LogLevel::Info,
                         "PlayerSkinsUpgradesCompensationService->RunCompensation: the bots' skin upgrades "
                         "are not loaded yet"),
              1);

    // The same rig goes on without a restart, so the postponed run has to start from the config
    // becoming ready.
    rig->bots.BecomeReady();

    EXPECT_EQ(Level(*rig, "scout"), 3);
    EXPECT_TRUE(Marked(Service::BotsConfigMarkKey));
}

TEST_F(PlayerSkinsUpgradesCompensationServiceTest,
       AStartThatNeverGetsTheBotsConfigLeavesTheRunToTheNextStart) {
    // The rig is destroyed at once, so this start ends without ever having had the config.
    Start(4, false).reset();
    ASSERT_FALSE(Marked(Service::BotsConfigMarkKey));

    auto rig = Start(6);

    EXPECT_EQ(Level(*rig, "scout"), 4) << "floor(0.75 * 6)";
    EXPECT_TRUE(Marked(Service::BotsConfigMarkKey));
}

}  // namespace
}  // namespace brevok::Skins
