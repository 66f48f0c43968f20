/*
 * Checks how a day of operations is picked, filled with missions, kept and replaced. The fixture
 * gives a test a fresh rig whose config, clock, resolver, generator and stored data work on shared
 * state. A test edits the config or the clock, calls the generator with a date, then reads the
 * outcome from the live runtime data, the saved JSON or the captured log. Config edits have to
 * come before the generating call they should affect; made afterwards, they turn the held day
 * invalid. The closing skins test needs no rig.
 */
#include "daily/operations/generation/DailyOperationsGeneratorController.h"

#include <gtest/gtest.h>

#include "daily/operations/support/DailyOperationsRig.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"

namespace {

using namespace daily_operations_testing;

class DailyOperationsGeneratorControllerTest : public ::testing::Test {
protected:
    DailyOperationsRig rig;

    // Gives a reference to the live data, so what is read through it changes with the next
    // generation or reroll. Tests that need the earlier state copy it first.
    [[nodiscard]] const Data::DailyOperationsRuntimeData& Day() const {
        return rig.runtimeData.CurrentRuntimeData();
    }
    // Reads the history from the saved JSON instead of memory, so a change that was made but not
    // stored shows up as a difference. The modifiers are stored as integers and cast back.
    [[nodiscard]] std::vector<EBattleModifierType> SavedHistory() const {
        std::vector<EBattleModifierType> history;
        const nlohmann::json saved = rig.Saved();
        // A const json cannot add a missing key through operator[], so the save must already hold
        // this array. Call this only after a day was generated and saved.
        for (const auto& item : saved["UsedModifierTypesHistory"]) {
            history.push_back(static_cast<EBattleModifierType>(item.get<int>()));
        }
        return history;
    }
};

// The row index is (day of month - 1) modulo the number of operations. With three rows, days 1, 4,
// 7 and 31 give 0, day 2 gives 1, and days 3 and 30 give 2 (29 mod 3). The rotation restarts with
// the month, so 31 July and 1 August both take the first row.
TEST_F(DailyOperationsGeneratorControllerTest, OperationIsPickedByDayOfMonthOnly) {
    rig.config.OperationsConfig().SetBalance({{11, {}}, {22, {}}, {33, {}}});
    struct Case {
        int year, month, day, operationId;
    };
    for (const Case& c :
         {Case{2025, 1, 1, 11}, Case{2025, 1, 4, 11}, Case{2024, 2, 7, 11}, Case{2025, 7, 31, 11},
          Case{2025, 3, 2, 22}, Case{2025, 3, 3, 33}, Case{2025, 12, 30, 33}}) {
        EXPECT_EQ(rig.generator.GetOperationByDayOfMonth(app::DateTime::FromParts(c.year, c.month, c.day)).Id,
                  c.operationId)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(DailyOperationsGeneratorControllerTest, LevelSearchStartsAtTheSpreadCandidateAndWraps) {
    // Four candidates, operation 2, mission 1, 9 February (day 40): start (2 + 1 + 40) mod 4 = 3, then
    // 0, 1 and 2; only the last one's level exists.
    rig.config.LevelsConfig().SetBalance(
        {{"gone_0", 1, "any"}, {"gone_1", 1, "any"}, {"level_a", 1, "any"}, {"gone_3", 1, "any"}});
    testing_support::LogCapture log;
    Data::DailyOperationsLevelSelection selection;

    ASSERT_TRUE(rig.resolver.TryCreateSelection(app::DateTime::FromParts(2025, 2, 9), 2, 1,
                                                ECombatObjectiveType::SKIRMISH, selection));

    EXPECT_EQ(brevok::App::DailyOperations::DailyOperationsLevelResolver::StartIndex(2, 1, 40, 4), 3);
    // Stage number 1 of the config becomes stage index 0. The last value is the position of
    // level_a among the rows, 2, and not the number of rows tried, which was four.
    EXPECT_EQ(selection, (Data::DailyOperationsLevelSelection{"level_a", 0, 2}));
    // The warnings come in search order, so they prove the wrap from 3 to 0. They print the
    // config's 1-based stage number, hence stageIndex=1 where the selection holds 0.
    const std::vector<std::string> warnings = log.Warnings();
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("levelId=gone_3 stageIndex=1"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("levelId=gone_0 stageIndex=1"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("levelId=gone_1 stageIndex=1"), std::string::npos) << warnings[2];
}

// The same index is tried in the linear stages first and then in the looped ones, without
// subtracting the linear count. For level_c, stage 2 is index 1: past the single linear stage, but
// the second looped one. Stage 3 is index 2, which is past both lists and fails; if the lists were
// joined end to end it would resolve.
TEST_F(DailyOperationsGeneratorControllerTest, StageNumbersResolveLinearThenLoopedAtTheSameIndex) {
    struct Case {
        const char* level;
        int stageNumber;
        bool resolves;
        bool isLinear;
    };
    testing_support::LogCapture log;
    // level_c holds one linear and two looped stages.
    for (const Case& c :
         {Case{"level_a", 0, false, false}, Case{"level_a", 1, true, true}, Case{"level_c", 2, true, false},
          Case{"level_c", 3, false, false}, Case{"level_b", 2, true, true}}) {
        // A single row leaves a single candidate, so the start index is 0 whatever the date, and
        // the outcome depends on this level and stage alone.
        rig.config.LevelsConfig().SetBalance({{c.level, c.stageNumber, "any"}});
        Data::DailyOperationsLevelSelection selection;
        const bool created =
            rig.resolver.TryCreateSelection(rig.clock.now, 1, 1, ECombatObjectiveType::SKIRMISH, selection);
        bool isLinear = false;
        const brevok::Gameplays::LevelStageConfig* stage = nullptr;
        // This call takes the zero-based index, so stage number 0 arrives as -1 and has to be
        // refused, not used to index a list.
        const bool resolved =
            brevok::App::DailyOperations::DailyOperationsLevelResolver::TryResolveStageConfig(
                rig.levels.Find(c.level), c.stageNumber - 1, isLinear, stage);

        EXPECT_EQ(created, c.resolves) << c.level << " stage " << c.stageNumber;
        EXPECT_EQ(resolved, c.resolves) << c.level << " stage " << c.stageNumber;
        if (c.resolves) {
            EXPECT_EQ(selection.StageIndex, c.stageNumber - 1);
            EXPECT_EQ(isLinear, c.isLinear) << c.level << " stage " << c.stageNumber;
        }
    }
}

// The id "any" accepts an objective without a group of that name being configured. An empty id is
// not a wildcard and refuses the level, as does a group that lacks the objective.
TEST_F(DailyOperationsGeneratorControllerTest, ObjectiveGroupsMatchIgnoringLetterCase) {
    rig.config.ObjectiveGroupsConfig().SetBalance({{"Fronts", {ECombatObjectiveType::DOMINATION}}});
    struct Case {
        const char* groupId;
        ECombatObjectiveType objective;
        bool matches;
    };
    testing_support::LogCapture log;
    for (const Case& c : {Case{"ANY", ECombatObjectiveType::CAPITAL, true},
                          Case{"fronts", ECombatObjectiveType::DOMINATION, true},
                          Case{"FRONTS", ECombatObjectiveType::SKIRMISH, false},
                          Case{"", ECombatObjectiveType::SKIRMISH, false},
                          Case{"missing", ECombatObjectiveType::SKIRMISH, false}}) {
        EXPECT_EQ(rig.resolver.CanUseLevelForObjective({"level_a", 1, c.groupId}, c.objective), c.matches)
            << c.groupId;
    }
    // An id without a group refuses the level and also leaves a warning, so a mistyped group can
    // be told apart from one that merely lacks the objective.
    EXPECT_TRUE(log.AnyWarningContains("objective group was not found objectiveGroupId=missing"));
}

TEST_F(DailyOperationsGeneratorControllerTest, SameDateGeneratesOnceAndSavesAtOnce) {
    EXPECT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    // One second before midnight is still 7 March: the check compares dates, not the time that
    // passed since the generation.
    rig.clock.now = app::DateTime::FromParts(2025, 3, 7, 23, 59, 59);
    EXPECT_FALSE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));

    EXPECT_TRUE(rig.generator.HasCurrentDayMissions(rig.clock.now));
    EXPECT_EQ(Day().LastGeneratedLocalDate(), app::DateTime::FromParts(2025, 3, 7));
    EXPECT_EQ(Day().CurrentOperationId, 1);  // the 7th of two operations: index 0
    EXPECT_EQ(Day().CurrentDayModifierRollNumber, 1);
    EXPECT_EQ(Day().GeneratedFromAbsoluteLevelNum, 12);
    EXPECT_EQ(Day().Missions.size(), 2u);
    // The day is stored as its midnight, without the time of day at which it was generated.
    EXPECT_EQ(rig.Saved()["CurrentRuntimeData"]["_lastGeneratedLocalDateSerialized"], "2025-03-07 00:00:00Z");
    EXPECT_EQ(SavedHistory(), rig.runtimeData.UsedModifierTypesHistory());
    EXPECT_EQ(SavedHistory().size(), 1u);
}

// Once a valid day is held, the check has to reach its answer without touching the heap,
// validation included. A string or container built on that path breaks this test.
TEST_F(DailyOperationsGeneratorControllerTest, DayCheckOfAHeldValidDayAllocatesNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "needs the sanitizers' allocation hooks";
    }
    // The first call generates the day and may allocate, so it stays outside the counted block.
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    int generated = 0;

    const std::size_t allocations = testing_support::CountAllocations([&] {
        for (int i = 0; i < 100; ++i) {
            // The results are summed here and compared after the block, so that no assertion can
            // add allocations of its own to the count.
            generated += rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now) ? 1 : 0;
        }
    });

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(generated, 0);
}

// When the history already holds the whole pool, a new cycle starts: the history is emptied and
// only yesterday's modifier is barred, so that it does not come up two days in a row. Here that
// leaves CARNAGE and FOG_OF_WAR, and the history afterwards holds just the one picked.
TEST_F(DailyOperationsGeneratorControllerTest,
       NewCycleOfThePoolSkipsYesterdaysModifierAndSavesOnlyTheNewOne) {
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(app::DateTime::FromParts(2025, 3, 6)));
    // A copy, since the live data is overwritten below. The raised roll number and the completed
    // mission are there to prove that a new day carries neither over.
    Data::DailyOperationsRuntimeData yesterday = Day();
    yesterday.CurrentModifierType = EBattleModifierType::BOMBS;
    yesterday.CurrentDayModifierRollNumber = 4;
    yesterday.TrySetMissionCompleted(1);
    rig.runtimeData.UpdateCurrentRuntimeData(yesterday, false);
    rig.runtimeData.SetUsedModifierTypesHistory(
        {EBattleModifierType::CARNAGE, EBattleModifierType::FOG_OF_WAR, EBattleModifierType::BOMBS}, true);

    // A single date could miss BOMBS by luck, so 22 dates with different seeds are tried. A new
    // rig for each date keeps one pass's history out of the next.
    for (int day = 7; day <= 28; ++day) {
        DailyOperationsRig other;
        other.runtimeData.SetCurrentRuntimeData(yesterday, false);
        other.runtimeData.SetUsedModifierTypesHistory(
            {EBattleModifierType::CARNAGE, EBattleModifierType::FOG_OF_WAR, EBattleModifierType::BOMBS},
            false);
        ASSERT_TRUE(
            other.generator.EnsureCurrentDayAndReturnGenerated(app::DateTime::FromParts(2025, 3, day)));
        const auto& today = other.runtimeData.CurrentRuntimeData();
        ASSERT_NE(today.CurrentModifierType, EBattleModifierType::BOMBS) << "day " << day;
        ASSERT_EQ(today.CurrentDayModifierRollNumber, 1);
        ASSERT_FALSE(today.Missions[0].IsCompleted);
        ASSERT_EQ(today.CurrentDayLevelCount, 0);
        ASSERT_EQ(other.runtimeData.UsedModifierTypesHistory(),
                  std::vector<EBattleModifierType>{today.CurrentModifierType});
    }
    // This rig still holds 6 March, so asking for the 7th on its clock generates a day, and the
    // save must contain the restarted history.
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    EXPECT_EQ(SavedHistory(), std::vector<EBattleModifierType>{Day().CurrentModifierType});
}

// With a pool of one, barring the current modifier would leave nothing to roll, so it is allowed
// to repeat. The roll number still rises from 1 to 3 over the two rerolls, while the history stays
// at one entry because each roll starts a new cycle.
TEST_F(DailyOperationsGeneratorControllerTest, PoolOfOneGivesItEveryDayAndEveryReroll) {
    rig.config.ModifiersConfig().SetBalance({{EBattleModifierType::STEALTH, true}});
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));

    EXPECT_EQ(rig.generator.RerollModifierForCurrentDay(true), EBattleModifierType::STEALTH);
    EXPECT_EQ(rig.generator.RerollModifierForCurrentDay(true), EBattleModifierType::STEALTH);
    EXPECT_EQ(Day().CurrentDayModifierRollNumber, 3);
    EXPECT_EQ(SavedHistory(), std::vector<EBattleModifierType>{EBattleModifierType::STEALTH});
}

// The roll depends on the date, the roll number and the history, with no device-specific input, so
// two rigs that start alike must produce the same sequence.
TEST_F(DailyOperationsGeneratorControllerTest,
       RerollsChangeTheModifierWithRisingRollNumbersAlikeOnEveryDevice) {
    DailyOperationsRig other;
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    ASSERT_TRUE(other.generator.EnsureCurrentDayAndReturnGenerated(other.clock.now));
    int updates = 0;
    // Subscribed after the day was generated, so the counter sees the rerolls alone. They report
    // isNewDay as false because the date stays the same.
    rig.runtimeData.DataUpdated.Subscribe([&](bool isNewDay) {
        EXPECT_FALSE(isNewDay);
        ++updates;
    });

    const EBattleModifierType first = Day().CurrentModifierType;
    const EBattleModifierType second = rig.generator.RerollModifierForCurrentDay(true);
    const EBattleModifierType third = rig.generator.RerollModifierForCurrentDay(true);

    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(Day().CurrentDayModifierRollNumber, 3);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(other.generator.RerollModifierForCurrentDay(false), second);
    EXPECT_EQ(other.generator.RerollModifierForCurrentDay(false), third);
    EXPECT_EQ(SavedHistory(), (std::vector<EBattleModifierType>{first, second, third}));
}

// A reroll does not generate a missing day by itself; callers have to ensure the day first or
// handle the logic_error.
TEST_F(DailyOperationsGeneratorControllerTest, RerollWithoutADayIsAFailure) {
    EXPECT_THROW((void)rig.generator.RerollModifierForCurrentDay(true), std::logic_error);
}

TEST_F(DailyOperationsGeneratorControllerTest, ADayThatNoLongerFitsTheConfigIsRegeneratedFresh) {
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    (void)rig.generator.RerollModifierForCurrentDay(true);
    ASSERT_TRUE(rig.progress.TrySetMissionCompleted(1, true));
    // The stored day refers to operation 1, which these rows no longer contain. That makes the
    // held day invalid although its date still matches, and the next check replaces it.
    rig.config.OperationsConfig().SetBalance({{3, {Mission(1, ECombatObjectiveType::SKIRMISH)}},
                                              {4, {Mission(1, ECombatObjectiveType::SKIRMISH)}}});
    testing_support::LogCapture log;

    EXPECT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));

    EXPECT_TRUE(log.AnyWarningContains("invalid runtime data was detected, data will be regenerated"));
    // The 7th of two rows is index 0 again, now id 3. The completed mission and the raised roll
    // number belong to the discarded day and are not kept.
    EXPECT_EQ(Day().CurrentOperationId, 3);
    EXPECT_EQ(Day().CurrentDayModifierRollNumber, 1);
    EXPECT_FALSE(Day().Missions[0].IsCompleted);
    // The first roll and the reroll had left two entries. Continuing that history would give
    // three, so a size of one shows that it was restarted.
    EXPECT_EQ(rig.runtimeData.UsedModifierTypesHistory().size(), 1u);
}

TEST_F(DailyOperationsGeneratorControllerTest, StoredMissionsAreCheckedAgainstTheirOperationAndLevels) {
    ASSERT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    struct Case {
        const char* name;
        void (*change)(Data::DailyOperationsRuntimeData&);
        const char* warning;
    };
    const Case cases[] = {
        {"unknown number", [](Data::DailyOperationsRuntimeData& d) { d.Missions[1].MissionNumber = 9; },
         "mission number was not found in operation missionNumber=9"},
        {"duplicate", [](Data::DailyOperationsRuntimeData& d) { d.Missions[1].MissionNumber = 1; },
         "duplicate mission number missionNumber=1"},
        {"level gone",
         [](Data::DailyOperationsRuntimeData& d) { d.Missions[0].LevelSelection.LevelId = "gone"; },
         "invalid mission level selection missionNumber=1"},
        {"stage gone",
         [](Data::DailyOperationsRuntimeData& d) { d.Missions[0].LevelSelection.StageIndex = 7; },
         "invalid mission level selection missionNumber=1"},
    };
    for (const Case& c : cases) {
        // The change is made on a copy, so the cases do not add up and the held day stays valid.
        Data::DailyOperationsRuntimeData data = Day();
        c.change(data);
        testing_support::LogCapture log;
        EXPECT_FALSE(rig.generator.IsRuntimeDataValid(data)) << c.name;
        EXPECT_TRUE(log.AnyWarningContains(c.warning)) << c.name;
    }
    // Fewer missions than the operation configures is valid, because generation skips a mission
    // that finds no level. Even an empty list passes; otherwise a day without missions would be
    // regenerated on each check.
    Data::DailyOperationsRuntimeData fewer = Day();
    fewer.Missions.pop_back();
    EXPECT_TRUE(rig.generator.IsRuntimeDataValid(fewer));
    fewer.Missions.clear();
    EXPECT_TRUE(rig.generator.IsRuntimeDataValid(fewer));
}

TEST_F(DailyOperationsGeneratorControllerTest, MissionsWithoutALevelAreSkippedAndTheDayHasNoMissions) {
    rig.config.LevelsConfig().SetBalance({});
    testing_support::LogCapture log;

    EXPECT_TRUE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));

    // Having a day and having missions are separate answers: the day is held for its date, yet
    // there is nothing to play. Code that offers missions has to ask the second question.
    EXPECT_TRUE(rig.generator.HasCurrentDayData(rig.clock.now));
    EXPECT_FALSE(rig.generator.HasCurrentDayMissions(rig.clock.now));
    EXPECT_TRUE(
        log.AnyWarningContains("mission was skipped operationId=1 missionNumber=2 objective=DOMINATION"));
    EXPECT_TRUE(log.AnyWarningContains("no valid missions were generated operationId=1"));
}

// The date has moved on, but no new day can be made. The checks return false without throwing,
// while a state snapshot has no day to describe and throws.
TEST_F(DailyOperationsGeneratorControllerTest,
       EmptyOperationsOrModifiersLeaveTheDayUnavailableWithoutAFailure) {
    struct Case {
        const char* name;
        void (*empty)(Configs::DailyOperationsConfig&);
        const char* error;
    };
    const Case cases[] = {
        {"operations", [](Configs::DailyOperationsConfig& c) { c.OperationsConfig().SetBalance({}); },
         "operations config is empty; daily operations are unavailable on 2025-03-08 00:00:00Z"},
        {"modifiers", [](Configs::DailyOperationsConfig& c) { c.ModifiersConfig().SetBalance({}); },
         "there are no available modifiers in config; daily operations are unavailable on 2025-03-08 "
         "00:00:00Z"},
    };
    for (const Case& c : cases) {
        DailyOperationsRig day;
        ASSERT_TRUE(day.generator.EnsureCurrentDayAndReturnGenerated(day.clock.now));
        c.empty(day.config);
        day.clock.now = app::DateTime::FromParts(2025, 3, 8, 9, 0, 0);
        testing_support::LogCapture log;

        EXPECT_FALSE(day.generator.EnsureCurrentDayAndReturnGenerated(day.clock.now)) << c.name;
        EXPECT_FALSE(day.generator.EnsureCurrentDayAndReturnGenerated(day.clock.now)) << c.name;
        EXPECT_FALSE(day.generator.HasCurrentDayMissions(day.clock.now)) << c.name;
        EXPECT_THROW((void)day.queries.GetCurrentStateSnapshot(), std::logic_error) << c.name;
        // The failing day is asked for several times above, yet the error is logged once, so
        // repeated checks do not flood the log.
        EXPECT_EQ(log.Count(platform::LogLevel::Error, c.error), 1) << c.name;
        // Yesterday's day stays saved untouched.
        EXPECT_EQ(day.Saved()["CurrentRuntimeData"]["_lastGeneratedLocalDateSerialized"],
                  "2025-03-07 00:00:00Z");
    }
}

// The quotient is cut to a whole number: 7 / 2.0 is 3.5 and gives 3, 4 / 3.0 gives 1. A modifier
// below one raises the level, as 5 / 0.5 gives 10.
TEST(DailyOperationsPlayerSkinsSnapshotFactory, LevelIsTheUpgradeLevelOverTheRarityModifierRoundedDown) {
    struct Case {
        int level;
        float modifier;
        int expected;
    };
    for (const Case& c :
         {Case{7, 2.0f, 3}, Case{9, 1.5f, 6}, Case{1, 1.0f, 1}, Case{5, 0.5f, 10}, Case{4, 3.0f, 1}}) {
        EXPECT_EQ(brevok::App::DailyOperations::DailyOperationsPlayerSkinsSnapshotFactory::NormalizedLevel(
                      c.level, c.modifier),
                  c.expected)
            << c.level << " / " << c.modifier;
    }
}

}  // namespace
