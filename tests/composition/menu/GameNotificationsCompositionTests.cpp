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
#include "platform/store/ISettingsStore.h"
#include "services/notifications/game/GameNotificationsController.h"
#include "services/notifications/game/GameNotificationsTestRig.h"
#include "services/notifications/game/sheet/GroupsNotificationsSheetParsingProcessor.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace project {
namespace {

namespace Notifications = Dravik::Notifications;

class GameNotificationsCompositionTest : public ::testing::Test {
protected:
    platform::di::Container& Start() {
        platform::App& app = _game.App();
        app.Project().AddInstaller([this, root = platform::Assets::DefaultRoot()](
                                       platform::di::Container& container) {
            container.Bind<Notifications::INotificationsWrapper>().FromInstance(_wrapper);
            container.BindInstance(_config);
            container.Bind<Notifications::NotificationsDataProvider>()
                .FromFactory([](platform::di::Container& owner) {
                    return std::make_unique<Notifications::NotificationsDataProvider>(
                        owner.Resolve<platform::ISettingsStore>());
                })
                .AsSingle();
            container.BindInterfacesAndSelfTo<Notifications::NotificationsController>().AsSingle().NonLazy();
            MakeGameNotificationsModule(root, 3)->Bind(container);
        });
        return _game.Start();
    }

    notifications_testing::FakeNotificationsWrapper _wrapper;
    Notifications::NotificationsConfig _config;
    // Last, so the game goes before the doubles it holds.
    testing_support::HeadlessComposedApp _game;
};

TEST_F(GameNotificationsCompositionTest, LeavingTheGamePlansTheShippedGroupsInTheCurrentLanguage) {
    _wrapper.initialized = false;
    platform::di::Container& container = Start();
    auto& planner = container.Resolve<Notifications::GameNotificationsController>();
    std::vector<std::string> ids;
    for (const Notifications::IGameNotificationsGroup* group : planner.Groups()) {
        ids.push_back(group->Id());
    }
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"free_store_items", "quests", "region_rush", "simple",
                                             "skins_upgrades"}));

    container.Resolve<Dravik::Consents::IConsentProvider>().UserConsentChanged.Invoke(true);
    EXPECT_EQ(_wrapper.calls.front(), "Initialize");
    _wrapper.initialized = true;
    _game.App().Services().loop.SetFocus(false);

    ASSERT_FALSE(_wrapper.sent.empty());
    for (const auto& sent : _wrapper.sent) {
        EXPECT_FALSE(sent.data.title.starts_with("Notifications/")) << sent.data.title;
        Notifications::GameNotificationRawData raw;
        EXPECT_TRUE(Notifications::GameNotificationRawData::TryGetRawData(sent.data, raw));
        EXPECT_NE(std::ranges::find(ids, raw.Type), ids.end()) << raw.Type;
    }
    const nlohmann::json saved =
        nlohmann::json::parse(container.Resolve<platform::ISettingsStore>().GetString(
            Notifications::GameNotificationsSentDataController::StoreKey));
    EXPECT_EQ(saved["Items"].size(), _wrapper.sent.size());
}

TEST_F(GameNotificationsCompositionTest, TheGroupsSheetChangesTheConfigTheBoundGroupReads) {
    platform::di::Container& container = Start();
    auto& planner = container.Resolve<Notifications::GameNotificationsController>();
    auto quests =
        std::ranges::find_if(planner.Groups(), [](const auto* group) { return group->Id() == "quests"; });
    ASSERT_NE(quests, planner.Groups().end());
    ASSERT_TRUE((*quests)->HasCondition());
    testing_support::TempFolder folder;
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

    EXPECT_EQ(container.ResolveAll<Notifications::BaseGameNotificationGroupConfig>().size(), 5u);
    EXPECT_FALSE((*quests)->HasCondition());
    EXPECT_TRUE((*quests)->CanBeScheduledInOneDay());
    EXPECT_EQ((*quests)->GetAllNotificationsData().at(0).title, "Your army is waiting");
    ASSERT_EQ(NotificationsSheetParsers().size(), 1u);
    EXPECT_EQ(NotificationsSheetParsers()[0]->Pages().at(0).PageId, "groups");
}

}  // namespace
}  // namespace project
