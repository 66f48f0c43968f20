#include "quests/library/targets/QuestClickController.h"

#include <gtest/gtest.h>

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestClickBehaviourProvider.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;

constexpr const char* kDaily = "daily_quest";

QuestConfig WithGo(const std::string& id, int kills, int goKills) {
    return QuestConfig(id, true, 0, 10, {}, {std::make_shared<KillData>(kills)},
                       {std::make_shared<KillClick>(goKills)}, {}, {"Quests/" + id});
}

TEST(QuestClickControllerTest, TheButtonRunsTheGoActionsOfAnOpenQuestAndCollectsACompletedOne) {
    const struct {
        const char* name;
        int kills;
        int goKills;
        EQuestState before;
        int executed;
        EQuestState after;
    } rows[] = {
        {"open, the action leaves it open", 3, 1, EQuestState::AVAILABLE, 1, EQuestState::AVAILABLE},
        {"open, the action completes it: one press collects", 2, 2, EQuestState::AVAILABLE, 1,
         EQuestState::COLLECTED},
        {"completed", 1, 0, EQuestState::COMPLETED, 0, EQuestState::COLLECTED},
        {"collected", 1, 0, EQuestState::COLLECTED, 0, EQuestState::COLLECTED},
        {"reset", 1, 0, EQuestState::NONE, 0, EQuestState::NONE},
    };
    for (const auto& row : rows) {
        TrophyRoadRig rig({DailyCollection(kDaily, {WithGo("q", row.kills, row.goKills)})}, {});
        rig.Start();
        rig.Systems().Activate(kDaily);
        QuestWrapper& quest = rig.QuestById(kDaily, "q");
        if (row.before == EQuestState::NONE) {
            quest.Reset();
        } else if (row.before != EQuestState::AVAILABLE) {
            rig.States().ChangeQuestStateForce(quest, row.before);
        }

        rig.Button().TryExecute(quest);

        EXPECT_EQ(rig.GoKills().executed, row.executed) << row.name;
        EXPECT_EQ(quest.QuestState(), row.after) << row.name;
    }
}

class SecondKillClickBehaviour final : public BaseQuestClickBehaviour<KillClick> {
protected:
    void Execute(const KillClick&) override {}
    [[nodiscard]] bool CanExecute(const KillClick&) const override { return false; }
};

TEST(QuestClickBehaviourProviderTest, TwoBehavioursForOneTypeAreRefusedAndAnUnknownTypeIsAMissingKey) {
    KillBehaviour kills;
    KillClickBehaviour first(kills);
    SecondKillClickBehaviour second;
    QuestClickBehaviourProvider twice({&first, &second});
    EXPECT_THROW(twice.Initialize(), std::logic_error);

    QuestClickBehaviourProvider once({&second});
    once.Initialize();
    EXPECT_FALSE(once.CanExecute(KillClick(1)));
    class OtherClick final : public BaseQuestClickData {
    public:
        [[nodiscard]] std::string GetName() const override { return "other"; }
        [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
            return std::make_shared<OtherClick>(*this);
        }
    };
    EXPECT_THROW((void)once.CanExecute(OtherClick()), std::out_of_range);
    EXPECT_FALSE(second.TryExecute(OtherClick())) << "a behaviour runs only its own type";
}

}  // namespace
}  // namespace quests_tests
