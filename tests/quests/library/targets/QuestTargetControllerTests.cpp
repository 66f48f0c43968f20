#include "quests/library/targets/QuestTargetController.h"

#include <gtest/gtest.h>

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/requirements/QuestsRequirementsSystem.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;

constexpr const char* kDaily = "daily_quest";
constexpr const char* kWeekly = "weekly_quest";

QuestConfig Gated(const std::string& id, int kills) {
    return QuestConfig(id, true, 0, 10, {std::make_shared<OpenTarget>()}, {std::make_shared<KillData>(kills)},
                       {}, {}, {"Quests/" + id});
}

class QuestTargetControllerTest : public testing::Test {
protected:
    void SetUp() override {
        rig.Start();
        rig.Container().Resolve<QuestTargetController>().QuestEnabledChanged.Subscribe(
            [this](QuestWrapper& quest, bool isEnabled) {
                changes.push_back(quest.Id() + (isEnabled ? ":on" : ":off"));
            });
    }

    TrophyRoadRig rig{
        {DailyCollection(kDaily, {Gated("gated", 2), Quest("free", {std::make_shared<KillData>(2)})}),
         WeeklyCollection(kWeekly, {Gated("weekly", 1)}, 1)},
        {}};
    std::vector<std::string> changes;
};

TEST_F(QuestTargetControllerTest, AFailingConditionAtActivationDisablesAndResetsTheQuestEveryStart) {
    rig.Store().SetString("quest_data.gated.daily_quest.kill", R"({"CurrentRepeatCount":1})");
    rig.Store().SetString("quest_data.gated.daily_quest", "False");
    rig.Targets().open = false;

    rig.Systems().Activate(kDaily);

    QuestWrapper& gated = rig.QuestById(kDaily, "gated");
    EXPECT_FALSE(gated.IsEnabled());
    EXPECT_EQ(gated.QuestState(), EQuestState::NONE);
    EXPECT_EQ(gated.QuestRequirementsToComplete().front()->CurrentRepeatCount(), 0) << "its progress is lost";
    EXPECT_EQ(changes, std::vector<std::string>{"gated:off"});
    rig.Kills().Kill();
    EXPECT_EQ(gated.QuestRequirementsToComplete().front()->CurrentRepeatCount(), 0)
        << "a disabled quest counts nothing";
    EXPECT_EQ(rig.QuestById(kDaily, "free").QuestRequirementsToComplete().front()->CurrentRepeatCount(), 1);
}

TEST_F(QuestTargetControllerTest,
       AConditionComingTrueEnablesWithZeroProgressAndConnectsOnlyActiveCollections) {
    rig.Targets().open = false;
    rig.Systems().Activate(kDaily);
    rig.Systems().Activate(kWeekly);
    std::vector<std::string> states;
    rig.States().QuestStateChanged.Subscribe([&](QuestWrapper& quest) {
        states.push_back(quest.Id() + ":" + std::string(ToString(quest.QuestState())));
    });

    rig.Targets().SetOpen(true);

    EXPECT_EQ(states, (std::vector<std::string>{"gated:AVAILABLE", "weekly:AVAILABLE"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"gated:off", "weekly:off", "gated:on", "weekly:on"}));
    rig.Kills().Kill();
    EXPECT_EQ(rig.QuestById(kDaily, "gated").QuestRequirementsToComplete().front()->CurrentRepeatCount(), 1);
}

TEST_F(QuestTargetControllerTest, AConditionComingTrueWhileTheCollectionIsInactiveConnectsNoRequirement) {
    rig.Systems().Activate(kDaily);
    rig.Systems().Deactivate(kDaily);
    QuestWrapper& gated = rig.QuestById(kDaily, "gated");

    rig.Targets().SetOpen(false);
    rig.Targets().SetOpen(true);

    EXPECT_TRUE(gated.IsEnabled());
    EXPECT_EQ(gated.QuestState(), EQuestState::AVAILABLE);
    EXPECT_FALSE(rig.Container().Resolve<QuestsRequirementsSystem>().IsSubscribed(
        *gated.QuestRequirementsToComplete().front()));
    EXPECT_EQ(changes, (std::vector<std::string>{"gated:off", "gated:on"}));
}

TEST_F(QuestTargetControllerTest, DisablingACollectedQuestClearsItInMemoryAndLeavesTheStoredFlag) {
    rig.Systems().Activate(kDaily);
    QuestWrapper& gated = rig.QuestById(kDaily, "gated");
    rig.Kills().Kill();
    rig.Kills().Kill();
    rig.Button().TryExecute(gated);
    ASSERT_EQ(gated.QuestState(), EQuestState::COLLECTED);

    rig.Targets().SetOpen(false);

    EXPECT_FALSE(gated.IsCollected());
    EXPECT_EQ(gated.QuestState(), EQuestState::NONE);
    EXPECT_EQ(rig.Store().GetString("quest_data.gated.daily_quest"), "True");
    EXPECT_FALSE(rig.Container().Resolve<QuestsRequirementsSystem>().IsSubscribed(
        *gated.QuestRequirementsToComplete().front()));
}

}  // namespace
}  // namespace quests_tests
