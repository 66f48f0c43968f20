// The daily-operations popup and the menu queue's turn in the built game. The popup reports how it
// was left (NAVIGATE for a mission's play, CANCEL for the close, NONE at once when it is already
// open or the gate is closed); its first opening shows the rules and marks them shown once they
// close. The queue's turn always ends, publishes unavailability before the mode has loaded, and an
// auto-open request waits through closed turns for the first turn whose day is prepared.
#include <gtest/gtest.h>

#include <optional>

#include "app/info/IDateTimeProvider.h"
#include "app/types/EUIFlowExitReason.h"
#include "battle/progress/GameplayDataController.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/config/DailyOperationsContentCheck.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/data/DailyOperationsSystem.h"
#include "daily/operations/gameplay/DailyOperationsMenuPopupRequestState.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/data/DailyOperationsPrefsProvider.h"
#include "daily/operations/menu/DailyOperationsTutorialStarter.h"
#include "daily/operations/menu/DailyOperationsWindowQueueHandler.h"
#include "menu/tutorials/TutorialSystem.h"
#include "daily/operations/popup/DailyOperationsPopupController.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "platform/store/ISettingsStore.h"
#include "support/TaskValue.h"

namespace project {
namespace {

using namespace brevok::App::DailyOperations;
using app::EUIFlowExitReason;

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* RulesClose = "MenuCanvas/Popups/UIDailyOperationsRulesPopup/panel/close";
constexpr const char* PopupClose = "MenuCanvas/Popups/UIDailyOperationsPopup/panel/close";
constexpr const char* MissionOnePlay =
    "MenuCanvas/Popups/UIDailyOperationsPopup/panel/list/viewport/content/mission_1/current/play";
constexpr const char* EntryOpen = "MenuCanvas/MainMenu/daily_operations/open";
constexpr const char* EntryLocked = "MenuCanvas/MainMenu/daily_operations/locked";
constexpr const char* EntryBadge = "MenuCanvas/MainMenu/daily_operations/open/dot";
// The shipped sheet opens the mode here.
constexpr int UnlockLevel = 10;

class DailyOperationsPopupScenarioTest : public harness::FingerScenarioTest {
protected:
    void SetUp() override {
        // Below the levels whose popups open by themselves in the menu.
        Start(harness::ComposedGame::Settings{5, FrameSeconds, 3, {}});
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
        ASSERT_TRUE(StepUntil([this] { return Ready("MenuCanvas/MainMenu/play"); }, 60.0));
    }

    template <class T>
    T& Get() {
        return _game->Container().Resolve<T>();
    }

    // As the player's wins move the campaign level.
    void SetLevel(int level) {
        auto& gameplay = Get<brevok::Gameplays::GameplayDataController>();
        while (gameplay.AbsoluteLevelNum() < level) {
            gameplay.IncAbsoluteLevelNum();
        }
    }

    // Opens the popup and keeps its result once it is known.
    void Open(std::optional<EUIFlowExitReason>& result) {
        testing_support::CopyInto(Get<DailyOperationsPopupController>().ShowDailyOperationsPopupAsync(), result)
            .Forget();
    }

    DailyOperationsWindowQueueHandler MakeHandler(const Data::DailyOperationsSystem& system) {
        return DailyOperationsWindowQueueHandler(
            system, Get<Configs::DailyOperationsConfigProvider>(), Get<DailyOperationsGeneratorController>(),
            Get<Configs::DailyOperationsAvailableStateProvider>(),
            Get<Gameplay::DailyOperationsMenuPopupRequestState>(), Get<DailyOperationsPopupController>(),
            Get<Dravik::AppInfo::IDateTimeProvider>(), Get<Configs::DailyOperationsContentCheck>());
    }

    // Whether the element is active and drawn, whether or not a press would reach it.
    [[nodiscard]] bool Shown(const char* path) const {
        const auto status = _game->Finder().Find(path).status;
        return status != platform::InputTargetLookup::Status::Missing &&
               status != platform::InputTargetLookup::Status::Hidden;
    }

    // One turn of the queue; how many times it called completed before returning.
    int Turn(DailyOperationsWindowQueueHandler& handler) {
        int completed = 0;
        handler.RequestShowWindow([&completed] { ++completed; }, "main_menu");
        return completed;
    }
};

TEST_F(DailyOperationsPopupScenarioTest, ThePopupReportsPlayAsNavigateCloseAsCancelAndASecondOpeningAsNone) {
    std::optional<EUIFlowExitReason> locked;
    Open(locked);
    ASSERT_TRUE(StepUntil([&] { return locked.has_value(); }, 1.0));
    EXPECT_EQ(*locked, EUIFlowExitReason::NONE) << "below the unlock level";
    EXPECT_FALSE(Get<Configs::DailyOperationsAvailableStateProvider>().IsAvailableState());
    SetLevel(UnlockLevel);
    auto& store = Get<platform::ISettingsStore>();
    ASSERT_EQ(store.GetInt("daily_operations.shown_info", 0), 0);

    std::optional<EUIFlowExitReason> first;
    Open(first);
    std::optional<EUIFlowExitReason> second;
    Open(second);
    ASSERT_TRUE(StepUntil([&] { return second.has_value(); }, 1.0));
    EXPECT_EQ(*second, EUIFlowExitReason::NONE) << "while open";
    EXPECT_TRUE(Get<Configs::DailyOperationsAvailableStateProvider>().IsAvailableState());
    // The first opening ever brings the rules over the popup; closing them marks them shown.
    ASSERT_TRUE(TapWhenShown(RulesClose));
    EXPECT_EQ(store.GetInt("daily_operations.shown_info", 0), 1);
    ASSERT_TRUE(TapWhenShown(PopupClose));
    ASSERT_TRUE(StepUntil([&] { return first.has_value(); }, 5.0));
    EXPECT_EQ(*first, EUIFlowExitReason::CANCEL);

    std::optional<EUIFlowExitReason> played;
    Open(played);
    ASSERT_TRUE(TapWhenShown(MissionOnePlay));
    EXPECT_FALSE(Ready(RulesClose)) << "the rules show only until closed once";
    ASSERT_TRUE(StepUntil([&] { return played.has_value(); }, 1.0));
    EXPECT_EQ(*played, EUIFlowExitReason::NAVIGATE);
    EXPECT_EQ(Get<Data::DailyOperationsCurrentRuntimeDataController>().CurrentRuntimeData().CurrentDayLevelCount, 1);
}

TEST_F(DailyOperationsPopupScenarioTest, ATurnBeforeTheModeHasLoadedPublishesItUnavailableAndEnds) {
    SetLevel(UnlockLevel);
    auto& available = Get<Configs::DailyOperationsAvailableStateProvider>();
    available.SyncStateAfterGenerationCheck(true);
    ASSERT_TRUE(available.IsAvailableState());
    Data::DailyOperationsSystem notLoaded(Get<Configs::DailyOperationsConfigProvider>(),
                                          Get<Data::DailyOperationsCurrentRuntimeDataController>());
    DailyOperationsWindowQueueHandler handler = MakeHandler(notLoaded);

    EXPECT_EQ(Turn(handler), 1);

    EXPECT_FALSE(available.IsAvailableState());
}

TEST_F(DailyOperationsPopupScenarioTest, AnAutoOpenWaitsThroughClosedTurnsForThePreparedDayAndIsUsedOnce) {
    DailyOperationsWindowQueueHandler handler = MakeHandler(Get<Data::DailyOperationsSystem>());
    auto& popup = Get<DailyOperationsPopupController>();
    Get<Gameplay::DailyOperationsMenuPopupRequestState>().RequestAutoOpen();

    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(Turn(handler), 1);
        EXPECT_FALSE(popup.IsPopupOpen()) << "gate closed, turn " << turn;
    }
    SetLevel(UnlockLevel);
    EXPECT_EQ(Turn(handler), 1);
    EXPECT_TRUE(popup.IsPopupOpen());
    EXPECT_TRUE(Get<Configs::DailyOperationsAvailableStateProvider>().IsAvailableState());

    ASSERT_TRUE(TapWhenShown(RulesClose));
    ASSERT_TRUE(TapWhenShown(PopupClose));
    ASSERT_TRUE(StepUntil([&] { return !popup.IsPopupOpen(); }, 5.0));
    EXPECT_EQ(Turn(handler), 1);
    EXPECT_FALSE(popup.IsPopupOpen()) << "the request was used";
}

TEST_F(DailyOperationsPopupScenarioTest, TheMenuEntryShowsLockedUntilADayIsPreparedAndItsBadgeWhileAMissionWaits) {
    EXPECT_TRUE(Ready(EntryLocked)) << "below the unlock level";
    EXPECT_FALSE(Shown(EntryOpen));
    SetLevel(UnlockLevel);
    StepUntil([] { return false; }, 0.2);
    EXPECT_TRUE(Ready(EntryLocked)) << "no day checked yet";

    DailyOperationsWindowQueueHandler handler = MakeHandler(Get<Data::DailyOperationsSystem>());
    ASSERT_EQ(Turn(handler), 1);
    StepUntil([] { return false; }, 0.2);
    EXPECT_TRUE(Shown(EntryOpen));
    EXPECT_FALSE(Shown(EntryLocked));
    EXPECT_TRUE(Shown(EntryBadge));

    auto& progress = Get<DailyOperationsProgressService>();
    // A copy: each completion replaces the held day.
    const auto missions = Get<Data::DailyOperationsCurrentRuntimeDataController>().CurrentRuntimeData().Missions;
    for (const auto& mission : missions) {
        (void)progress.TrySetMissionCompleted(mission.MissionNumber, true);
    }
    StepUntil([] { return false; }, 0.2);
    EXPECT_TRUE(Shown(EntryOpen));
    EXPECT_FALSE(Shown(EntryBadge)) << "every mission done";
}

TEST_F(DailyOperationsPopupScenarioTest, TheIntroductionTutorialIsOfferedOnlyWhileAvailableAndBeforeTheRulesWereShown) {
    DailyOperationsTutorialStarterConfig config;
    config._isEnabled = true;
    config._starterId = "daily_operations_intro";
    config._tutorialId = "daily_operations_intro";
    DailyOperationsTutorialStarter starter(config, Get<Dravik::Tutorials::TutorialSystem>(),
                                           Get<Configs::DailyOperationsAvailableStateProvider>(),
                                           Get<Data::DailyOperationsPrefsProvider>());
    // The harness counts the shipped tutorials as finished; this one is the subject here.
    Get<platform::ISettingsStore>().SetInt(Dravik::Tutorials::TutorialSystem::FinishedKey("daily_operations_intro"), 0);
    EXPECT_FALSE(starter.CanBeStarted("main_menu")) << "not available yet";

    SetLevel(UnlockLevel);
    DailyOperationsWindowQueueHandler handler = MakeHandler(Get<Data::DailyOperationsSystem>());
    ASSERT_EQ(Turn(handler), 1);
    EXPECT_TRUE(starter.CanBeStarted("main_menu"));

    std::optional<EUIFlowExitReason> result;
    Open(result);
    ASSERT_TRUE(TapWhenShown(RulesClose));
    EXPECT_FALSE(starter.CanBeStarted("main_menu")) << "the rules were shown, the tutorial itself never ran";
}

}  // namespace
}  // namespace project
