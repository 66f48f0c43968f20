/*
 * Checks the source through which notifications read quest data, asking it the same questions
 * before and after a collection is activated. An inactive or unknown collection gives an empty
 * list of states, not an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/game/seams/QuestsFeatureSeams.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/timer/QuestResetTimerService.h"

namespace {

using Dravik::Notifications::EQuestState;

TEST(QuestsNotificationsSourceTest, AnswersWithTheCollectionsStatesAndLastReset) {
    quests_tests::QuestsLibraryRig rig({quests_tests::DailyCollection(
        "daily", {quests_tests::Quest("open", {std::make_shared<quests_tests::KillData>(2)}),
                  quests_tests::Quest("done", {})})});
    // The clock is set before Start: at 10:00 on 5 March the last reset is the one at 04:00 that
    // day, as expected below.
    rig.Clock().Set(2026, 3, 5, 10);
    rig.Container().BindInterfacesAndSelfTo<brevok::Quests::QuestsNotificationsSource>().AsSingle();
    rig.Start();
    auto& source = rig.Container().Resolve<brevok::Quests::QuestsNotificationsSource>();
    EXPECT_EQ(source.QuestsCollectionIds(), std::vector<std::string>{"daily"});
    EXPECT_FALSE(source.IsActive("daily"));
    EXPECT_TRUE(source.GetQuestStates("daily").empty());

    rig.Systems().Activate("daily");

    EXPECT_TRUE(source.IsActive("daily"));
    // "open" still needs two kills, while "done" has no requirements and is complete at once.
    EXPECT_EQ(source.GetQuestStates("daily"),
              (std::vector<EQuestState>{EQuestState::AVAILABLE, EQuestState::COMPLETED}));
    EXPECT_EQ(source.PreviousResetTime("daily"), quests_tests::Local(2026, 3, 5, 4));
    EXPECT_TRUE(source.GetQuestStates("weekly").empty());
}

}  // namespace
