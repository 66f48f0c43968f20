/*
 * Checks when the game's requirement behaviours add to a quest's progress and when they leave it
 * alone. The tests that need live quests bind the behaviours into a quests rig, start it, activate
 * a collection, and then call a handler or move the clock and run frames before reading the count.
 * The bindings have to be made before the rig starts. The remaining tests need no rig and compare
 * requirement records or ask a behaviour's static rule directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FighterEvents.h"
#include "quests/game/requirements/GameRequirementBehaviours.h"
#include "quests/library/model/EQuestState.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"

namespace {

using app::PlayerType;
using brevok::Gameplays::EGameMode;
namespace Game = brevok::Quests;
using Game::MirageDailyLogin::RequirementMirageDailyGameEnterBehaviour;
using Game::MirageDailyLogin::RequirementMirageDailyGameEnterData;

// Looks only at the first requirement, which is enough because the quests in these tests have one
// each.
int Count(quests_tests::QuestsLibraryRig& rig, const std::string& collection, const std::string& quest) {
    return rig.QuestById(collection, quest).QuestRequirementsToComplete()[0]->CurrentRepeatCount();
}

// One table serves both behaviours, since a capture and a kill follow the same rule: the taker
// must be Player and the loser a bot. Player taking from Second or Eighth gives 1, while taking
// from Neutral or from Player itself gives 0, and so does anything taken by a bot.
TEST(GameRequirementBehavioursTest, OnlyTheBotsBuildingsAndFightersTakenByThePlayerCount) {
    struct Case {
        PlayerType newOwner;  // the building's new owner, or the killer
        PlayerType oldOwner;  // the building's old owner, or the killed fighter's
        int counted;
    };
    const std::vector<Case> cases = {
        {PlayerType::Player, PlayerType::Neutral, 0}, {PlayerType::Player, PlayerType::Second, 1},
        {PlayerType::Player, PlayerType::Eighth, 1},  {PlayerType::Second, PlayerType::Player, 0},
        {PlayerType::Third, PlayerType::Second, 0},   {PlayerType::Player, PlayerType::Player, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.newOwner)) + " from " +
                     std::to_string(static_cast<int>(c.oldOwner)));
        // A fresh rig for each case keeps counts from carrying over. The target of 5 leaves both
        // quests unfinished after one event, so the result is a plain 0 or 1.
        quests_tests::QuestsLibraryRig rig({quests_tests::DailyCollection(
            "daily",
            {quests_tests::Quest("capture", {std::make_shared<Game::RequirementBuildingOwnerChangedData>(5)}),
             quests_tests::Quest("kill", {std::make_shared<Game::RequirementEnemyKillData>(5)})})});
        rig.Container().Bind<brevok::Gameplays::BuildingsEventsBus>().AsSingle();
        rig.Container().Bind<brevok::Gameplays::FighterEvents>().AsSingle();
        rig.Container()
            .BindInterfacesAndSelfTo<Game::RequirementBuildingOwnerChangedBehaviour>()
            .AsSingle()
            .NonLazy();
        rig.Container().BindInterfacesAndSelfTo<Game::RequirementEnemyKillBehaviour>().AsSingle().NonLazy();
        rig.Start();
        rig.Systems().Activate("daily");

        // The two handlers take their owners in opposite order. The building's gets the new owner
        // first, whereas the kill's gets the killed fighter's owner first and the killer second,
        // hence the swapped arguments in the next call.
        rig.Container().Resolve<Game::RequirementBuildingOwnerChangedBehaviour>().OnBuildingOwnerChanged(
            c.newOwner, c.oldOwner);
        rig.Container().Resolve<Game::RequirementEnemyKillBehaviour>().OnFighterKilled(c.oldOwner,
                                                                                       c.newOwner);
        // A kill counts at the frame's end.
        rig.Frame();

        EXPECT_EQ(Count(rig, "daily", "capture"), c.counted);
        EXPECT_EQ(Count(rig, "daily", "kill"), c.counted);
    }
}

// The flag splits the modes in two with no overlap: a record with true counts in PVP alone, and
// one with false counts in the other modes tried here. A battle therefore never advances both
// kinds of record at once.
TEST(GameRequirementBehavioursTest, APvpBattleCountsOnlyForPvpRecordsAndAnyOtherOnlyForTheRest) {
    const Game::RequirementWinGameData pvpWin(1, true);
    const Game::RequirementWinGameData win(1, false);
    const Game::RequirementFightStartedData pvpFight(1, true);
    const Game::RequirementFightStartedData fight(1, false);
    for (EGameMode mode : {EGameMode::MAIN_SAGA, EGameMode::PVP, EGameMode::DAILY_OPERATIONS}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const bool isPvp = mode == EGameMode::PVP;
        EXPECT_EQ(Game::RequirementWinGameBehaviour::Counts(pvpWin, mode), isPvp);
        EXPECT_EQ(Game::RequirementWinGameBehaviour::Counts(win, mode), !isPvp);
        EXPECT_EQ(Game::RequirementFightStartedBehaviour::Counts(pvpFight, mode), isPvp);
        EXPECT_EQ(Game::RequirementFightStartedBehaviour::Counts(fight, mode), !isPvp);
    }
}

// Equality needs the same record type, the same value and the same PvP flag. Comparing with a
// clone shows that it does not depend on object identity. The kill and capture records both hold 3
// and differ in type alone, and a null argument gives false.
TEST(GameRequirementBehavioursTest, RecordsOfTheSameKindAndValueAreEqualOnly) {
    const Game::RequirementWinGameData win(3, false);
    const Game::RequirementWinGameData pvpWin(3, true);
    const Game::RequirementEnemyKillData kill(3);
    const Game::RequirementBuildingOwnerChangedData capture(3);
    EXPECT_TRUE(win.Equals(Game::RequirementWinGameData(3, false).Clone().get()));
    EXPECT_FALSE(win.Equals(&pvpWin));
    EXPECT_FALSE(kill.Equals(&capture));
    EXPECT_TRUE(kill.Equals(Game::RequirementEnemyKillData(3).Clone().get()));
    EXPECT_FALSE(kill.Equals(nullptr));
}

// A weekly collection resetting on Mondays at 04:00, one mirage login quest of target 7.
class MirageDailyGameEnterTest : public ::testing::Test {
protected:
    // The subscription sits between the rig's start and the activation, so a completion raised
    // while the collection activates is already counted. The handler captures the fixture, which
    // outlives the rig because each test holds its rig as a local.
    void Start(quests_tests::QuestsLibraryRig& rig) {
        rig.Container()
            .BindInterfacesAndSelfTo<RequirementMirageDailyGameEnterBehaviour>()
            .AsSingle()
            .NonLazy();
        rig.Start();
        rig.Container().Resolve<Dravik::Quests::QuestsStateUpdater>().QuestStateChanged.Subscribe(
            [this](Dravik::Quests::QuestWrapper& quest) {
                if (quest.QuestState() == Dravik::Quests::EQuestState::COMPLETED) {
                    ++_completedEvents;
                }
            });
        rig.Systems().Activate("weekly");
    }
    static std::vector<Dravik::Quests::QuestsCollectionConfig> Collections() {
        return {quests_tests::WeeklyCollection(
            "weekly",
            {quests_tests::Quest("mirage", {std::make_shared<RequirementMirageDailyGameEnterData>(7)})},
            /*Monday*/ 1)};
    }

    int _completedEvents = 0;
};

// The expected count is the number of whole days since the last reset, plus one. Thursday the 5th
// at 10:00 is 3 days and 6 hours after Monday the 2nd at 04:00, which gives 3 + 1 = 4. Monday the
// 9th at 10:00 is past the next reset by only 6 hours, so it gives 0 + 1 = 1.
TEST_F(MirageDailyGameEnterTest, CountsOneLoginForTheResetDayAndEachWholeDaySince) {
    struct Case {
        int day;  // of March 2026; Monday the 2nd reset at 04:00
        int hour;
        int count;
    };
    // Thursday, Friday, Saturday, late Sunday (the target caps it), and the Monday of the next reset.
    for (const Case& c : std::vector<Case>{{5, 10, 4}, {6, 10, 5}, {7, 10, 6}, {8, 23, 7}, {9, 10, 1}}) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour));
        quests_tests::QuestsLibraryRig rig(Collections());
        // The time is set before the start, so the behaviour meets the collection as if the game
        // were first opened at that moment.
        rig.Clock().Set(2026, 3, c.day, c.hour);
        Start(rig);
        rig.Frame();

        EXPECT_EQ(Count(rig, "weekly", "mirage"), c.count);
    }
}

TEST_F(MirageDailyGameEnterTest, ATriggerReachedWhileRunningResetsItToOneWithoutCompletingIt) {
    quests_tests::QuestsLibraryRig rig(Collections());
    rig.Clock().Set(2026, 3, 8, 23);
    Start(rig);
    rig.Frame();
    ASSERT_EQ(Count(rig, "weekly", "mirage"), 7);
    // Reaching 7 of 7 above may already have raised a completion, so the counter is cleared to
    // hold only what the reset causes.
    _completedEvents = 0;

    // Five hours after Sunday 23:00 is Monday 04:00, exactly the reset time. The frames that
    // follow give the reset time to run its course, and show that the count then rests at 1 with
    // the quest available again.
    rig.Clock().AdvanceSeconds(5 * 3600);
    for (int i = 0; i < 5; ++i) {
        rig.Frame();
        rig.Clock().AdvanceSeconds(1);
    }

    EXPECT_EQ(Count(rig, "weekly", "mirage"), 1);
    EXPECT_EQ(_completedEvents, 0);
    EXPECT_EQ(rig.QuestById("weekly", "mirage").QuestState(), Dravik::Quests::EQuestState::AVAILABLE);
}

}  // namespace
