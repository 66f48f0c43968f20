// The game's notifications in the composed game, over a recording device: every shipped group
// resolves with the game's services, consent starts the frame, leaving the app plans notifications
// in the current language from the shipped timetable and saves the plan, and the sheet "groups"
// finds the bound configs.
#include "composition/menu/GameNotificationsBindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/balance/EngineSheetLogger.h"
#include "composition/support/HeadlessComposedApp.h"
#include "monetization/consent/IConsentProvider.h"
#include "platform/notifications/Notifications.h"
#include "platform/store/ISettingsStore.h"
#include "services/notifications/NotificationsController.h"
#include "services/notifications/game/GameNotificationRawData.h"
#include "services/notifications/game/GameNotificationsController.h"
#include "services/notifications/game/sheet/GroupsNotificationsSheetParsingProcessor.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace project {
namespace {

namespace Notifications = Dravik::Notifications;

// Each test builds its own fixture object, so a plan or config changed by one test never reaches
// the next. Both helpers work on the one _game held below.
class GameNotificationsCompositionTest : public ::testing::Test {
protected:
    platform::di::Container& Start() { return _game.Start(); }

    // Frames until the device's stand-in reports itself ready (it takes half a second of loop time).
    void StepUntilReady(Notifications::NotificationsController& frame) {
        for (int i = 0; i < 120 && !frame.IsInitialized(); ++i) {
            _game.App().Services().loop.Step(1.0 / 60.0);
        }
        ASSERT_TRUE(frame.IsInitialized());
    }

    testing_support::HeadlessComposedApp _game;
};

TEST_F(GameNotificationsCompositionTest, LeavingTheGamePlansTheShippedGroupsInTheCurrentLanguage) {
    platform::di::Container& container = Start();
    auto& planner = container.Resolve<Notifications::GameNotificationsController>();
    std::vector<std::string> ids;
    for (const Notifications::IGameNotificationsGroup* group : planner.Groups()) {
        ids.push_back(group->Id());
    }
    // The comparison below is element by element against an alphabetical list, so sorting keeps
    // the order in which groups are bound out of the check. The same list later tells which types
    // a planned notification may carry.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"albums_almost_expired", "albums_expired", "albums_have_packs",
                                             "free_store_items", "idle_earning", "lucky_wheel", "quests", "region_rush",
                                             "simple", "skins_upgrades"}));

    auto& frame = container.Resolve<Notifications::NotificationsController>();
    EXPECT_FALSE(frame.IsInitialized());
    // Raises the consent event directly, with no consent window involved. The check above shows
    // that the frame had not started before this.
    container.Resolve<Dravik::Consents::IConsentProvider>().UserConsentChanged.Invoke(true);
    StepUntilReady(frame);
    // Losing focus stands for leaving the app. The loop isn't stepped again before the store and
    // the pending list are read, so planning and saving must both finish inside this call.
    _game.App().Services().loop.SetFocus(false);

    const nlohmann::json saved =
        nlohmann::json::parse(container.Resolve<platform::ISettingsStore>().GetString(
            Notifications::GameNotificationsSentDataController::StoreKey));
    const auto& pending = container.Resolve<platform::LocalNotificationsManager>().Pending();
    // Without this guard an empty plan would pass: zero saved items equal zero pending ones, and
    // the loop below would check nothing.
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(saved["Items"].size(), pending.size());
    for (const auto& sent : pending) {
        // A title still starting with the table prefix was never translated; a raw key such as
        // "Notifications/Simple/Title0" would fail here.
        EXPECT_FALSE(sent.notification.title.starts_with("Notifications/")) << sent.notification.title;
        Notifications::GameNotificationRawData raw;
        // The data sent with a notification must parse back, and its type must be one of the group
        // ids collected above.
        EXPECT_TRUE(Notifications::GameNotificationRawData::TryGetRawData(sent.notification.data, raw));
        EXPECT_NE(std::ranges::find(ids, raw.Type), ids.end()) << raw.Type;
    }

    // Coming back to the app withdraws whatever was planned on leaving, so nothing stays pending
    // while the game is in front.
    _game.App().Services().loop.SetFocus(true);
    EXPECT_TRUE(container.Resolve<platform::LocalNotificationsManager>().Pending().empty());
}

TEST_F(GameNotificationsCompositionTest, TheGroupsSheetChangesTheConfigTheBoundGroupReads) {
    platform::di::Container& container = Start();
    auto& planner = container.Resolve<Notifications::GameNotificationsController>();
    auto quests =
        std::ranges::find_if(planner.Groups(), [](const auto* group) { return group->Id() == "quests"; });
    ASSERT_NE(quests, planner.Groups().end());
    // The sheet below sets has_condition to false, so the shipped value has to be true first;
    // otherwise the later check could pass without any change.
    ASSERT_TRUE((*quests)->HasCondition());
    testing_support::TempFolder folder;
    // Eight columns and one row, for the quests group alone. The unnamed stream closes at the end
    // of this statement, so the file is complete before Fill reads the folder.
    std::ofstream(folder.Path() / "groups.csv")
        << "id,has_condition,can_be_in_row,can_be_in_same_day,icons.small,icons.large,elements[0].message."
           "title,"
           "elements[0].message.body\n"
           "quests,false,false,true,s,l,Notifications/Simple/Title0,Notifications/Simple/Body0\n";
    Quenby::BalanceSheets::EngineSheetLogger logger;
    Notifications::NotificationsSheetContainer sheet(logger);
    sheet.Fill(folder.Path(), platform::NumberCulture::Invariant());

    auto processor = container.Instantiate<Notifications::GroupsNotificationsSheetParsingProcessor>();
    EXPECT_TRUE(testing_support::ValueOf(processor->TryProcess(sheet)));

    // The sheet names one group, yet all ten configs are still bound: processing edits a config
    // and neither adds nor drops any.
    EXPECT_EQ(container.ResolveAll<Notifications::BaseGameNotificationGroupConfig>().size(), 10u);
    // This is the group found before the sheet was processed and not looked up again, so it has to
    // read the changed config through the object it already holds.
    EXPECT_FALSE((*quests)->HasCondition());
    EXPECT_TRUE((*quests)->CanBeScheduledInOneDay());
    // The sheet holds the key Notifications/Simple/Title0, and the group hands out the translated
    // text for it.
    EXPECT_EQ((*quests)->GetAllNotificationsData().at(0).title, "Your army is waiting");
    ASSERT_EQ(NotificationsSheetParsers().size(), 1u);
    EXPECT_EQ(NotificationsSheetParsers()[0]->Pages().at(0).PageId, "groups");
}

}  // namespace
}  // namespace project
