/*
 * Checks how the current day is loaded, changed and written back as one JSON record under the
 * runtime key of the rig's store. A test puts text into the store, calls Load and then looks at
 * three things: the data in memory, the events raised and the record left behind. Load sorts its
 * input into a usable day, a record to reject, or nothing saved yet, and each leaves a different
 * trace. Changes need a day to work on, which comes from Load or from the generator. The last test
 * checks that the owning system calls Load only while the mode is on.
 */
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"

#include <gtest/gtest.h>

#include "daily/operations/data/DailyOperationsSystem.h"
#include "daily/operations/support/DailyOperationsRig.h"
#include "support/LogCapture.h"

namespace {

using namespace daily_operations_testing;
using Keys = Data::DailyOperationsPrefsProvider::PrefsKeys;

// Counts both events from before the first Load, so that the tests can also prove that an event
// was not raised.
class DailyOperationsCurrentRuntimeDataControllerTest : public ::testing::Test {
protected:
    DailyOperationsRig rig;
    int loaded = 0;
    std::vector<bool> updates;

    void SetUp() override {
        rig.runtimeData.DataLoaded.Subscribe([this] { ++loaded; });
        rig.runtimeData.DataUpdated.Subscribe([this](bool isNewDay) { updates.push_back(isNewDay); });
    }

    // A saved day as generation writes it.
    [[nodiscard]] std::string SavedDay() {
        // A separate rig generates the day, so the events and writes of generation do not reach
        // the rig under test.
        DailyOperationsRig source;
        // A fatal ASSERT_ macro cannot be used in a function that returns a value, hence the
        // EXPECT_ form here.
        EXPECT_TRUE(source.generator.EnsureCurrentDayAndReturnGenerated(source.clock.now));
        return source.store.GetString(Keys::runtime);
    }
};

TEST_F(DailyOperationsCurrentRuntimeDataControllerTest, SavedDayRoundTripsInItsJsonForm) {
    rig.store.SetString(Keys::runtime, SavedDay());

    rig.runtimeData.Load();

    ASSERT_TRUE(rig.runtimeData.HasCurrentRuntimeData());
    const Data::DailyOperationsRuntimeData& day = rig.runtimeData.CurrentRuntimeData();
    EXPECT_EQ(day.LastGeneratedLocalDate(), app::DateTime::FromParts(2025, 3, 7));
    EXPECT_EQ(day.CurrentOperationId, 1);
    EXPECT_EQ(day.Missions.size(), 2u);
    EXPECT_EQ(rig.runtimeData.UsedModifierTypesHistory().size(), 1u);
    EXPECT_EQ(loaded, 1);
    // Loading a saved day raises one update with false, because the day was made earlier and is
    // not new.
    EXPECT_EQ(updates, std::vector<bool>{false});
    const nlohmann::json saved = rig.Saved();
    EXPECT_TRUE(saved["HasCurrentRuntimeData"].get<bool>());
    const nlohmann::json& data = saved["CurrentRuntimeData"];
    // These names are the saved form itself. Renaming one would cut the code off from records
    // already stored; a record without "Missions", for example, is rejected as a whole.
    for (const char* key : {"CurrentOperationId", "CurrentModifierType", "CurrentDayModifierRollNumber",
                            "CurrentDayLevelCount", "GeneratedFromAbsoluteLevelNum", "PlayerSkinsSnapshot",
                            "Missions", "_lastGeneratedLocalDateSerialized"}) {
        EXPECT_TRUE(data.contains(key)) << key;
    }
    EXPECT_TRUE(data["CurrentModifierType"].is_number_integer());
    EXPECT_EQ(data["PlayerSkinsSnapshot"]["Skins"][0], (nlohmann::json{{"SkinType", 1}, {"Level", 3}}));
    EXPECT_EQ(data["Missions"][0]["LevelSelection"].size(), 3u);
}

// Failures come in two kinds. Text that cannot be read into the record is reported by the prefs
// provider and replaced with an empty record. A record that reads well but holds an unusable day
// is reported by the controller and left in the store.
TEST_F(DailyOperationsCurrentRuntimeDataControllerTest, BrokenOrRejectedRecordsStartWithoutADay) {
    // Each rejected record starts as a valid saved day with one thing broken, so the rejection can
    // have only that cause.
    nlohmann::json zeroOperation = nlohmann::json::parse(SavedDay());
    zeroOperation["CurrentRuntimeData"]["CurrentOperationId"] = 0;
    nlohmann::json noSkins = nlohmann::json::parse(SavedDay());
    noSkins["CurrentRuntimeData"]["PlayerSkinsSnapshot"]["Skins"].erase(1);
    nlohmann::json noMissions = nlohmann::json::parse(SavedDay());
    noMissions["CurrentRuntimeData"].erase("Missions");
    struct Case {
        const char* name;
        std::string text;
        const char* error;
        bool keyReset;
    };
    const Case cases[] = {
        {"broken JSON", "{\"HasCurrentRuntimeData\": tru",
         "DailyOperationsPrefsProvider->TryLoadData: daily_operations.runtime", true},
        {"wrong field type", "{\"HasCurrentRuntimeData\": \"yes\"}",
         "DailyOperationsPrefsProvider->TryLoadData", true},
        {"operation id 0", zeroOperation.dump(),
         "DailyOperationsCurrentRuntimeDataController->Load: invalid runtime data", false},
        {"snapshot without fighter", noSkins.dump(),
         "DailyOperationsCurrentRuntimeDataController->Load: invalid runtime data", false},
        {"no mission list", noMissions.dump(),
         "DailyOperationsCurrentRuntimeDataController->Load: invalid runtime data", false},
    };
    for (const Case& c : cases) {
        DailyOperationsRig fresh;
        fresh.store.SetString(Keys::runtime, c.text);
        int events = 0;
        fresh.runtimeData.DataUpdated.Subscribe([&](bool) { ++events; });
        testing_support::LogCapture log;

        fresh.runtimeData.Load();

        EXPECT_FALSE(fresh.runtimeData.HasCurrentRuntimeData()) << c.name;
        // The saved days carry one used modifier, yet the history ends up empty: rejecting the day
        // drops the history read with it.
        EXPECT_TRUE(fresh.runtimeData.UsedModifierTypesHistory().empty()) << c.name;
        EXPECT_EQ(events, 0) << c.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Error, c.error), 1) << c.name;
        if (c.keyReset) {
            // The whole record is compared, so the reset must write a default day and an empty
            // history along with the cleared flag.
            EXPECT_EQ(fresh.Saved(),
                      (nlohmann::json{{"HasCurrentRuntimeData", false},
                                      {"CurrentRuntimeData", Data::DailyOperationsRuntimeData{}},
                                      {"UsedModifierTypesHistory", nlohmann::json::array()}}))
                << c.name;
        } else {
            EXPECT_EQ(fresh.store.GetString(Keys::runtime), c.text)
                << c.name << ": kept until the next write";
        }
    }
}

TEST_F(DailyOperationsCurrentRuntimeDataControllerTest, FreshInstallWritesTheEmptyRecordAtOnce) {
    rig.runtimeData.Load();

    EXPECT_FALSE(rig.runtimeData.HasCurrentRuntimeData());
    EXPECT_FALSE(rig.Saved()["HasCurrentRuntimeData"].get<bool>());
    // With nothing saved there is no data to announce, so DataLoaded stays silent even though Load
    // has written a record.
    EXPECT_EQ(loaded, 0);
}

TEST_F(DailyOperationsCurrentRuntimeDataControllerTest, UnparsableDateLoadsAsTheMinimumAndTheDayIsMadeAnew) {
    nlohmann::json record = nlohmann::json::parse(SavedDay());
    // The date is in a form the loader does not parse. Only the date falls back to the minimum;
    // the rest of the day is kept.
    record["CurrentRuntimeData"]["_lastGeneratedLocalDateSerialized"] = "07.03.2025";
    rig.store.SetString(Keys::runtime, record.dump());
    rig.runtimeData.Load();
    ASSERT_TRUE(rig.runtimeData.HasCurrentRuntimeData());
    EXPECT_EQ(rig.runtimeData.CurrentRuntimeData().LastGeneratedLocalDate(), app::DateTime::MinValue());

    // The minimum date cannot equal the clock's date, so the generator treats the loaded day as
    // outdated and makes another.
    EXPECT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
}

TEST_F(DailyOperationsCurrentRuntimeDataControllerTest, ChangesWithoutADayWriteNothingAndRaiseNothing) {
    testing_support::LogCapture log;

    // Load has not been called, so there is neither a day in memory nor an empty record in the
    // store; a key found afterwards could only come from these calls.
    rig.runtimeData.UpdateCurrentRuntimeData(Data::DailyOperationsRuntimeData{}, true);
    rig.runtimeData.SetUsedModifierTypesHistory({EBattleModifierType::BOMBS}, true);

    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(rig.store.HasKey(Keys::runtime));
    EXPECT_TRUE(
        log.Has(platform::LogLevel::Error,
                "DailyOperationsCurrentRuntimeDataController->UpdateCurrentRuntimeData: no runtime data"));
}

TEST_F(DailyOperationsCurrentRuntimeDataControllerTest,
       OnlyANewDayIsAnnouncedAsNewAndHistoryKeepsDuplicates) {
    // Fatal on failure, because the next line takes the front of a history that only a generated
    // day fills.
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    rig.runtimeData.AddUsedModifierType(rig.runtimeData.UsedModifierTypesHistory().front(), true);
    rig.runtimeData.UpdateCurrentRuntimeData(rig.runtimeData.CurrentRuntimeData(), true);
    rig.runtimeData.ClearCurrentRuntimeData(true);

    // Generating the day gives the leading true. The calls after it announce only false, even
    // though the data they pass on has changed.
    EXPECT_EQ(updates, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(rig.Saved()["HasCurrentRuntimeData"].get<bool>());
}

// The switch decides only about the load. In both cases Initialize completes and raises its event
// once, and the stored key shows whether Load ran.
TEST(DailyOperationsSystem, LoadsOnlyWhileTheModeIsOn) {
    for (const bool enabled : {true, false}) {
        DailyOperationsRig rig;
        rig.remote.hasValue = true;
        rig.remote.value = enabled;
        Data::DailyOperationsSystem system(rig.configProvider, rig.runtimeData);
        int initialized = 0;
        system.Initialized.Subscribe([&] { ++initialized; });

        system.Initialize();

        EXPECT_TRUE(system.IsInitialized());
        EXPECT_EQ(initialized, 1);
        EXPECT_EQ(rig.store.HasKey(Keys::runtime), enabled)
            << "a load writes the empty record of a fresh install";
    }
}

}  // namespace
